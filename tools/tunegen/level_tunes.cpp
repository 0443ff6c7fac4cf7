// The three tunes that play during a level. Each is light and steady, so
// that it sits behind the puzzle: a marimba tune in G, a waltz in D and a
// soft bossa in B flat.

#include "tools/tunegen/arrange.h"
#include "tools/tunegen/tunes.h"

namespace tunes {

// A 4/4 tune at 108: a four-bar intro, the A section twice, the middle, A once more, then a
// four-bar coda that slows down.
Score LevelTuneOne() {
  // Every position below is counted in kBar; it must match s.beatsPerBar.
  constexpr double kBar = 4;
  constexpr double kTempo = 108;
  Score s;
  s.title = "Zellora level tune 1";
  s.beatsPerBar = 4;
  s.keySharps = 1;
  // The tempo map starts at beat 0; Ritardando later appends to it.
  s.tempos = {{0, kTempo}};
  const Key key = MajorKey(67);  // G

  // After the name come MIDI channel, program, volume and pan; drums go on channel 9, which gets
  // no program change.
  Part& marimba = s.AddPart("Marimba", 0, 12, 108, 60);
  Part& kalimba = s.AddPart("Kalimba", 1, 108, 70, 86);
  Part& panFlute = s.AddPart("Pan flute", 2, 75, 86, 70);
  Part& piano = s.AddPart("Electric piano", 3, 4, 78, 40);
  Part& bass = s.AddPart("Bass", 4, 33, 100, 64);
  Part& drums = s.AddPart("Drums", 9, 0, 72, 64);

  // "4-5" splits a bar between two chords, two beats each.
  const auto introChords = ParseChords("1 5 6 4", kBar);
  const auto aChords = ParseChords("1 5 6 4 | 1 5 4-5 1", kBar);
  const auto bChords = ParseChords("4 1 4 5 | 6 3 2 5", kBar);
  // ":1" is one eighth, half a beat, and carries on: "5:1 5 3:2 5 1'" is 0.5 + 0.5 + 1 + 1 + 1 = 4
  // beats.
  const auto aTune = ParseMelody(
      "5:1 5 3:2 5 1' | 7:2 5 2:4 | 3:1 3 5:2 6:3 5:1 | 4:2 3 1:4 |"
      "5:1 5 3:2 5 1' | 2':2 1' 7:4 | 6:2 4 7 2' | 1':6 r:2",
      kBar);
  const auto bTune = ParseMelody(
      "6:3 5:1 4:2 6 | 5:4 3 | 6:3 5:1 4:2 1' | 7:6 r:2 |"
      "1':3 7:1 6:2 3' | 2':3 1':1 7:4 | 6:2 1' 2' 4' | 3':2 2' 7 5",
      kBar);
  const auto codaTune = ParseMelody("6:2 4 6 1' | 7:2 2' 5:4 | 1':16", kBar);

  // Eight characters a bar, so each drum character is an eighth note.
  const std::vector<DrumLine> groove = {
      {drum::kClosedHat, "x.x.x.x."}, {drum::kMaracas, "oxoxoxox"}, {drum::kKick, "X..x..x."},
      {drum::kSideStick, "....x..."}};
  const std::vector<DrumLine> soft = {{drum::kMaracas, "oxoxoxox"}, {drum::kKick, "X.....x."}};

  // at is the beat where the next section starts; each section advances it by its bars times kBar.
  double at = 0;
  // Pattern positions 2 and 6 put the chords on the second and fourth beats.
  PlayFigure(piano, key, introChords, at, 55, "..c...c.", kBar, 64);
  // Root held a beat, a gap, root again, then the fifth and an approach note, each held a beat.
  PlayFigure(bass, key, introChords, at, 43, "R-.RF-A-", kBar, 80);
  PlayDrums(drums, at, 4, kBar, soft, 58);
  at += 4 * kBar;

  // The first pass has the marimba alone over soft drums; the second adds the kalimba and the
  // fuller groove.
  for (int pass = 0; pass < 2; ++pass) {
    PlayMelody(marimba, key, aTune, at, 96, 0, 0.8);
    // A shift of seven scale steps is exactly an octave up.
    if (pass == 1) PlayMelody(kalimba, key, aTune, at, 66, 7, 0.7);
    PlayFigure(piano, key, aChords, at, 55, "..c...c.", kBar, 64);
    PlayFigure(bass, key, aChords, at, 43, "R-.RF-A-", kBar, 84);
    PlayDrums(drums, at, 8, kBar, pass == 0 ? soft : groove, 60);
    at += 8 * kBar;
  }

  // The middle: the pan flute takes the tune over smooth chords.
  PlayMelody(panFlute, key, bTune, at, 88, 0, 0.96);
  // Each chord is held four eighths, then struck again on beat three for two more.
  PlayFigure(piano, key, bChords, at, 55, "c---..c-", kBar, 60);
  PlayFigure(bass, key, bChords, at, 43, "R---F-A-", kBar, 80);
  PlayDrums(drums, at, 8, kBar, soft, 56);
  at += 8 * kBar;

  PlayMelody(marimba, key, aTune, at, 98, 0, 0.8);
  // Two steps down doubles the tune a third below, more quietly.
  PlayMelody(panFlute, key, aTune, at, 60, -2, 0.9);
  PlayFigure(piano, key, aChords, at, 55, "..c...c.", kBar, 64);
  PlayFigure(bass, key, aChords, at, 43, "R-.RF-A-", kBar, 84);
  PlayDrums(drums, at, 8, kBar, groove, 62);
  at += 8 * kBar;

  PlayMelody(marimba, key, codaTune, at, 94, 0, 0.9);
  PlayMelody(kalimba, key, codaTune, at, 62, 7, 0.8);
  PlayFigure(piano, key, ParseChords("4 5", kBar), at, 55, "..c...c.", kBar, 62);
  // With the bar set to eight beats, one held chord of eight one-beat subdivisions lasts 8 × 0.95
  // = 7.6 beats.
  PlayFigure(piano, key, ParseChords("1 1", kBar), at + 2 * kBar, 55, "c-------", 2 * kBar, 66);
  PlayFigure(bass, key, ParseChords("4 5", kBar), at, 43, "R---F-A-", kBar, 80);
  PlayFigure(bass, key, ParseChords("1 1", kBar), at + 2 * kBar, 43, "R-------", 2 * kBar, 84);
  PlayDrums(drums, at, 2, kBar, soft, 56);
  // The closing hits land on the coda's third bar.
  PlayDrums(drums, at + 2 * kBar, 1, kBar, {{drum::kTriangle, "x......."}, {drum::kKick, "X......."}}, 60);
  // The tempo drops a beat at a time from 108 to 80 across eight beats, adding nine tempo points.
  s.Ritardando(at + kBar, at + 3 * kBar, kTempo, 80);
  return s;
}

// A 3/4 waltz at 116: a four-bar intro on harp and pizzicato, the A section twice with drums only
// on the second pass, the middle twice, A with three voices, and a four-bar coda.
Score LevelTuneTwo() {
  constexpr double kBar = 3;
  constexpr double kTempo = 116;
  Score s;
  s.title = "Zellora level tune 2";
  s.beatsPerBar = 3;
  s.keySharps = 2;
  s.tempos = {{0, kTempo}};
  // MIDI key 74 is the D above middle C.
  const Key key = MajorKey(74);  // D

  Part& ocarina = s.AddPart("Ocarina", 0, 79, 100, 66);
  Part& celesta = s.AddPart("Celesta", 1, 8, 80, 86);
  Part& flute = s.AddPart("Flute", 2, 73, 70, 48);
  Part& harp = s.AddPart("Harp", 3, 46, 92, 40);
  Part& pizz = s.AddPart("Pizzicato", 4, 45, 96, 64);
  Part& drums = s.AddPart("Drums", 9, 0, 64, 64);

  const auto introChords = ParseChords("1 4 5 1", kBar);
  const auto aChords = ParseChords("1 4 5 1 | 6 2 5 1", kBar);
  const auto bChords = ParseChords("4 3 6 5 | 4 1 2 5", kBar);
  const auto aTune = ParseMelody(
      "5:2 3 5 | 6:4 4:2 | 5:2 7 2' | 1':4 r:2 |"
      "6:2 1' 3' | 2':2 1' 6 | 5:2 2' 7 | 1':6",
      kBar);
  const auto bTune = ParseMelody(
      "4':3 3':1 2':2 | 3':2 2':1 1':1 7:2 | 6:4 3:2 | 5:6 |"
      "4:2 6 1' | 3':3 2':1 1':2 | 2':2 6 2' | 7:4 5:2",
      kBar);
  const auto codaTune = ParseMelody("4:2 6 1' | 2':4 7:2 | 1':12", kBar);

  const std::vector<DrumLine> lilt = {
      {drum::kKick, "o....."}, {drum::kTambourine, "..o.o."}, {drum::kMuteTriangle, "x....."}};

  double at = 0;
  // In D from low 50, chord 1 has keys 50, 54, 57, 62, so "012321" plays 50 54 57 62 57 54 in
  // eighths.
  PlayFigure(harp, key, introChords, at, 50, "012321", kBar, 70);
  // Root held a beat, then the fifth on the eighth after beat two.
  PlayFigure(pizz, key, introChords, at, 43, "R-.F..", kBar, 78);
  at += 4 * kBar;

  for (int pass = 0; pass < 2; ++pass) {
    PlayMelody(ocarina, key, aTune, at, 92);
    // The flute joins a third below on the repeat.
    if (pass == 1) PlayMelody(flute, key, aTune, at, 60, -2);
    PlayFigure(harp, key, aChords, at, 50, "012321", kBar, 70);
    PlayFigure(pizz, key, aChords, at, 43, "R-.F.F", kBar, 82);
    if (pass == 1) PlayDrums(drums, at, 8, kBar, lilt, 60);
    at += 8 * kBar;
  }

  // The middle, twice: the celesta answers an octave up the second time.
  for (int pass = 0; pass < 2; ++pass) {
    PlayMelody(ocarina, key, bTune, at, 90);
    // Seven steps put the celesta an octave above the ocarina.
    if (pass == 1) PlayMelody(celesta, key, bTune, at, 64, 7, 0.8);
    // Three chord tones rising, each held a beat.
    PlayFigure(harp, key, bChords, at, 50, "0-1-2-", kBar, 66);
    PlayFigure(pizz, key, bChords, at, 43, "R-.F.A", kBar, 80);
    PlayDrums(drums, at, 8, kBar, lilt, 56);
    at += 8 * kBar;
  }

  PlayMelody(ocarina, key, aTune, at, 94);
  PlayMelody(flute, key, aTune, at, 58, -2);
  PlayMelody(celesta, key, aTune, at, 56, 7, 0.8);
  PlayFigure(harp, key, aChords, at, 50, "012321", kBar, 72);
  PlayFigure(pizz, key, aChords, at, 43, "R-.F.F", kBar, 82);
  PlayDrums(drums, at, 8, kBar, lilt, 60);
  at += 8 * kBar;

  PlayMelody(ocarina, key, codaTune, at, 92, 0, 0.98);
  PlayMelody(flute, key, codaTune, at, 58, -2, 0.98);
  PlayFigure(harp, key, ParseChords("4 5", kBar), at, 50, "012321", kBar, 68);
  // A single chord over four bars with one-beat subdivisions: tones 0 to 5 rise a beat each, and
  // the sixth, key 69, is held by six dashes for 7 × 0.95 = 6.65 beats.
  PlayFigure(harp, key, ParseChords("1", 4 * kBar), at + 2 * kBar, 50, "012345------", 4 * kBar, 70);
  PlayFigure(pizz, key, ParseChords("4 5", kBar), at, 43, "R-.F.A", kBar, 80);
  PlayFigure(pizz, key, ParseChords("1", 2 * kBar), at + 2 * kBar, 43, "R.....", 2 * kBar, 86);
  PlayDrums(drums, at + 2 * kBar, 1, kBar, {{drum::kTriangle, "x....."}}, 66);
  // Nine beats of slowing from 116 to 76 add ten tempo points.
  s.Ritardando(at + kBar, at + 4 * kBar, kTempo, 76);
  return s;
}

// A 4/4 bossa at 96: a two-bar intro, the A section twice (hush, then bossa), a middle with
// saxophone over a pad, A again with the pad, and a four-bar coda.
Score LevelTuneThree() {
  constexpr double kBar = 4;
  constexpr double kTempo = 96;
  Score s;
  s.title = "Zellora level tune 3";
  s.beatsPerBar = 4;
  // A negative count means flats in the key signature, here two.
  s.keySharps = -2;
  s.tempos = {{0, kTempo}};
  const Key key = MajorKey(70);  // B flat

  Part& vibes = s.AddPart("Vibraphone", 0, 11, 104, 70);
  Part& sax = s.AddPart("Alto sax", 1, 65, 74, 56);
  Part& guitar = s.AddPart("Guitar", 2, 24, 90, 44);
  Part& pad = s.AddPart("Pad", 3, 89, 58, 64);
  Part& bass = s.AddPart("Bass", 4, 35, 100, 64);
  Part& drums = s.AddPart("Drums", 9, 0, 70, 64);

  // A trailing 7 adds the seventh, so ChordSteps returns four tones.
  const auto introChords = ParseChords("17 67", kBar);
  const auto aChords = ParseChords("17 67 27 57 | 1 67 27-57 1", kBar);
  const auto bChords = ParseChords("47 57 37 67 | 27 57 1 57", kBar);
  const auto aTune = ParseMelody(
      "3:3 5:1 7:4 | 6:3 5:1 3:4 | 4:2 5 6 1' | 7:6 r:2 |"
      "3:3 5:1 1':4 | 2':3 1':1 6:4 | 4':2 2' 7 5 | 1':6 r:2",
      kBar);
  const auto bTune = ParseMelody(
      "6:2 1' 3':4 | 2':3 1':1 7:4 | 5:2 7 2':4 | 1':6 r:2 |"
      "6:2 4 2 4 | 5:2 7 2' 4' | 3':4 2':2 1' | 7:4 5",
      kBar);
  const auto codaTune = ParseMelody("6:2 1' 3' 2' | 2':3 7:1 5:4 | 1':16", kBar);

  const std::vector<DrumLine> bossa = {
      {drum::kCabasa, "xoxoxoxo"}, {drum::kSideStick, "..x..x.."}, {drum::kKick, "X..xX..x"}};
  const std::vector<DrumLine> hush = {{drum::kCabasa, "xoxoxoxo"}, {drum::kKick, "X...X..."}};

  double at = 0;
  PlayFigure(guitar, key, introChords, at, 55, "c.c..c.c", kBar, 66);
  // Root held 1.5 beats, fifth from beat 1.5 for 1.5 beats, then the approach note for one beat.
  PlayFigure(bass, key, introChords, at, 39, "R--F--A-", kBar, 80);
  PlayDrums(drums, at, 2, kBar, hush, 56);
  at += 2 * kBar;

  for (int pass = 0; pass < 2; ++pass) {
    PlayMelody(vibes, key, aTune, at, 92, 0, 0.9);
    // Minus nine steps is an octave (seven) plus a third (two) below.
    if (pass == 1) PlayMelody(sax, key, aTune, at, 56, -9, 0.95);
    PlayFigure(guitar, key, aChords, at, 55, "c.c..c.c", kBar, 66);
    PlayFigure(bass, key, aChords, at, 39, "R--F--A-", kBar, 84);
    PlayDrums(drums, at, 8, kBar, pass == 0 ? hush : bossa, 60);
    at += 8 * kBar;
  }

  // The middle: the saxophone sings over a soft pad.
  PlayMelody(sax, key, bTune, at, 76, -7, 0.96);
  // Each chord is held for the whole bar.
  PlayFigure(pad, key, bChords, at, 55, "c-------", kBar, 56);
  PlayFigure(guitar, key, bChords, at, 55, "c..c..c.", kBar, 58);
  PlayFigure(bass, key, bChords, at, 39, "R--F--A-", kBar, 80);
  PlayDrums(drums, at, 8, kBar, bossa, 56);
  at += 8 * kBar;

  PlayMelody(vibes, key, aTune, at, 94, 0, 0.9);
  PlayFigure(pad, key, aChords, at, 55, "c-------", kBar, 50);
  PlayFigure(guitar, key, aChords, at, 55, "c.c..c.c", kBar, 66);
  PlayFigure(bass, key, aChords, at, 39, "R--F--A-", kBar, 84);
  PlayDrums(drums, at, 8, kBar, bossa, 60);
  at += 8 * kBar;

  PlayMelody(vibes, key, codaTune, at, 90, 0, 0.95);
  PlayMelody(sax, key, codaTune, at, 54, -9, 0.98);
  PlayFigure(guitar, key, ParseChords("47 57", kBar), at, 55, "c.c..c.c", kBar, 62);
  // One-beat subdivisions: three tones rise, then the fourth, the root an octave up, is held five
  // beats.
  PlayFigure(guitar, key, ParseChords("1", 2 * kBar), at + 2 * kBar, 55, "0123----", 2 * kBar, 64);
  // The pad spans all four coda bars, under the guitar's two figures.
  PlayFigure(pad, key, ParseChords("47 57 1 1", kBar), at, 55, "c-------", kBar, 54);
  PlayFigure(bass, key, ParseChords("47 57", kBar), at, 39, "R--F--A-", kBar, 80);
  PlayFigure(bass, key, ParseChords("1", 2 * kBar), at + 2 * kBar, 39, "R-------", 2 * kBar, 84);
  PlayDrums(drums, at, 2, kBar, hush, 54);
  // One soft ride bell on the coda's third bar.
  PlayDrums(drums, at + 2 * kBar, 1, kBar, {{drum::kRideBell, "o......."}}, 56);
  // Eight beats of slowing from 96 to 72 add nine tempo points.
  s.Ritardando(at + kBar, at + 3 * kBar, kTempo, 72);
  return s;
}

}  // namespace tunes
