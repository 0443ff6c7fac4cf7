// The story tune: a gentle song in E flat in three-four time, first on the
// flute, then on the strings, over a quiet piano.

#include "tools/tunegen/arrange.h"
#include "tools/tunegen/tunes.h"

namespace tunes {

// kBar equals beatsPerBar, so each step of at by n * kBar moves n bars of three beats.
Score StoryTune() {
  constexpr double kBar = 3;
  constexpr double kTempo = 80;
  Score s;
  s.title = "Zellora story";
  s.beatsPerBar = 3;
  // Three flats, matching the E flat key used for the notes below.
  s.keySharps = -3;
  s.tempos = {{0, kTempo}};
  const Key key = MajorKey(75);  // E flat

  Part& flute = s.AddPart("Flute", 0, 73, 96, 70);
  Part& violins = s.AddPart("Violins", 1, 48, 92, 76);
  Part& cello = s.AddPart("Cello", 2, 42, 78, 52);
  Part& clarinet = s.AddPart("Clarinet", 3, 71, 88, 60);
  Part& piano = s.AddPart("Piano", 4, 0, 84, 44);
  Part& pad = s.AddPart("Strings", 5, 49, 56, 64);
  Part& bass = s.AddPart("Bass", 6, 32, 86, 64);
  // Channel 9 is the percussion channel, so the triangle is played as a drum sound.
  Part& bells = s.AddPart("Triangle", 9, 0, 48, 64);

  const auto introChords = ParseChords("1 4 1 5", kBar);
  const auto aChords = ParseChords("1 4 1 5 | 6 4 5 1", kBar);
  const auto bChords = ParseChords("6 3 4 1 | 6 2 5 5", kBar);
  const auto aTune = ParseMelody(
      "3:4 5:2 | 6:3 5:1 4:2 | 3:4 1:2 | 2:6 |"
      "3:2 5 1' | 1':3 7:1 6:2 | 5:2 4 2 | 1:6",
      kBar);
  const auto bTune = ParseMelody(
      "5:2 6 1' | 7:4 5:2 | 6:3 1':1 6:2 | 5:6 |"
      "3':3 2':1 1':2 | 6:4 4:2 | 5:2 2' 1':1 7 | 5:6",
      kBar);
  const auto codaTune = ParseMelody("6:2 1' 6 | 5:4 2:2 | 1:12", kBar);

  // Sections follow end to end. The intro is 4 bars, then four 8-bar sections, then a 4-bar coda.
  // Each section's chord string has one chord per bar, and at advances by that count.
  double at = 0;
  // The piano alone opens the story.
  PlayFigure(piano, key, introChords, at, 51, "012321", kBar, 58);
  PlayFigure(bass, key, introChords, at, 39, "R-----", kBar, 64);
  at += 4 * kBar;

  PlayMelody(flute, key, aTune, at, 84, 0, 0.96);
  PlayFigure(piano, key, aChords, at, 51, "012321", kBar, 58);
  PlayFigure(bass, key, aChords, at, 39, "R---F-", kBar, 68);
  at += 8 * kBar;

  // The strings take the song, the cellos a tenth below.
  PlayMelody(violins, key, aTune, at, 82, 0, 1.0);
  PlayMelody(cello, key, aTune, at, 70, -9, 1.0);
  PlayFigure(piano, key, aChords, at, 51, "0-1-2-", kBar, 54);
  PlayFigure(bass, key, aChords, at, 39, "R---F-", kBar, 68);
  at += 8 * kBar;

  PlayMelody(clarinet, key, bTune, at, 80, -7, 0.98);
  PlayFigure(pad, key, bChords, at, 55, "c-----", kBar, 58);
  PlayFigure(piano, key, bChords, at, 51, "012321", kBar, 54);
  PlayFigure(bass, key, bChords, at, 39, "R---F-", kBar, 66);
  PlayDrums(bells, at, 8, kBar, {{drum::kTriangle, "o....."}}, 50);
  at += 8 * kBar;

  PlayMelody(flute, key, aTune, at, 86, 0, 0.96);
  // By the count that makes -9 a tenth below, -7 puts the violins an octave under the flute.
  PlayMelody(violins, key, aTune, at, 64, -7, 1.0);
  PlayFigure(pad, key, aChords, at, 55, "c-----", kBar, 54);
  PlayFigure(piano, key, aChords, at, 51, "012321", kBar, 58);
  PlayFigure(bass, key, aChords, at, 39, "R---F-", kBar, 68);
  at += 8 * kBar;

  // A last phrase that slows and settles on the home chord.
  PlayMelody(flute, key, codaTune, at, 82, 0, 0.98);
  PlayMelody(violins, key, codaTune, at, 62, -7, 1.0);
  // The pad covers all four coda bars. The piano and bass split them into two single bars and one
  // chord held for the last two bars, starting at at + 2 * kBar.
  PlayFigure(pad, key, ParseChords("4 5 1 1", kBar), at, 55, "c-----", kBar, 54);
  PlayFigure(piano, key, ParseChords("4 5", kBar), at, 51, "012321", kBar, 56);
  PlayFigure(piano, key, ParseChords("1", 2 * kBar), at + 2 * kBar, 51, "012345", 2 * kBar, 56);
  PlayFigure(bass, key, ParseChords("4 5", kBar), at, 39, "R---F-", kBar, 66);
  PlayFigure(bass, key, ParseChords("1", 2 * kBar), at + 2 * kBar, 39, "R-----", 2 * kBar, 68);
  // One triangle stroke, starting on the held home chord.
  PlayDrums(bells, at + 2 * kBar, 1, kBar, {{drum::kTriangle, "x....."}}, 52);
  // The tempo falls from 80 to 60 over the first three coda bars, so the held chord is heard at
  // the slowed tempo.
  s.Ritardando(at, at + 3 * kBar, kTempo, 60);
  return s;
}

}  // namespace tunes
