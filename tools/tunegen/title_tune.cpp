// The title tune: a bright flute song in F major over a strummed guitar,
// with a glockenspiel that joins in as the tune comes round again.

#include "tools/tunegen/arrange.h"
#include "tools/tunegen/tunes.h"

namespace tunes {

Score TitleTune() {
  constexpr double kBar = 4;
  constexpr double kTempo = 126;
  Score s;
  s.title = "Zellora";
  s.beatsPerBar = 4;
  s.keySharps = -1;
  s.tempos = {{0, kTempo}};
  const Key key = MajorKey(65);  // F

  Part& flute = s.AddPart("Flute", 0, 73, 104, 70);
  Part& glock = s.AddPart("Glockenspiel", 1, 9, 76, 84);
  Part& clarinet = s.AddPart("Clarinet", 2, 71, 70, 50);
  Part& guitar = s.AddPart("Guitar", 3, 24, 92, 44);
  Part& strings = s.AddPart("Strings", 4, 48, 62, 64);
  Part& bass = s.AddPart("Bass", 5, 32, 100, 64);
  Part& drums = s.AddPart("Drums", 9, 0, 76, 64);

  const auto introChords = ParseChords("1 4 1 5", kBar);
  const auto aChords = ParseChords("1 6 4 5 | 1 6 4-5 1", kBar);
  const auto bChords = ParseChords("4 5 3 6 | 2 5 1 5", kBar);
  const auto codaChords = ParseChords("4 5 1 1", kBar);

  const auto introBells = ParseMelody("5:2 1' 3' 5' | 4':4 6 | 5:2 1' 3' 5' | 7:4 2'", kBar);
  const auto aTune = ParseMelody(
      "1:2 3 5:3 3:1 | 6:3 5:1 3:2 1 | 4:2 6 1':3 6:1 | 5:6 r:2 |"
      "1:2 3 5:3 3:1 | 6:3 5:1 6:2 1' | 1':2 6 7 2' | 1':6 r:2",
      kBar);
  const auto bTune = ParseMelody(
      "4':3 3':1 2':2 1' | 7:3 1':1 2':4 | 3':3 2':1 1':2 7 | 6:6 r:2 |"
      "2':3 1':1 6:2 4 | 5:2 7 2' 4' | 3':3 2':1 1':2 5 | 2':2 7 5:4",
      kBar);
  const auto codaTune = ParseMelody("4:2 6 1' 4' | 3':4 2' | 1':16", kBar);

  const std::vector<DrumLine> lightBeat = {{drum::kClosedHat, "x.o.x.o."}, {drum::kKick, "X.....o."}};
  const std::vector<DrumLine> beat = {
      {drum::kClosedHat, "xoxoxoxo"}, {drum::kKick, "X...x.o."}, {drum::kSideStick, "..x...x."}};
  const std::vector<DrumLine> bigBeat = {{drum::kClosedHat, "xoxoxoxo"},
                                         {drum::kKick, "X...x.o."},
                                         {drum::kSideStick, "..x...x."},
                                         {drum::kTambourine, ".o.o.o.o"}};

  double at = 0;
  // Introduction: guitar and bass set the pace, the bells announce the tune.
  PlayFigure(guitar, key, introChords, at, 53, "0.1.2.1.", kBar, 70);
  PlayFigure(bass, key, introChords, at, 41, "R---F---", kBar, 78);
  PlayMelody(glock, key, introBells, at, 78, 7);
  PlayDrums(drums, at, 4, kBar, {{drum::kClosedHat, "x.o.x.o."}}, 52);
  at += 4 * kBar;

  // The song, twice: the second time with bells above and a clarinet below.
  for (int pass = 0; pass < 2; ++pass) {
    PlayMelody(flute, key, aTune, at, 92);
    if (pass == 1) {
      PlayMelody(glock, key, aTune, at, 60, 7, 0.6);
      PlayMelody(clarinet, key, aTune, at, 58, -2);
    }
    PlayFigure(guitar, key, aChords, at, 53, "0-123-21", kBar, 72);
    PlayFigure(bass, key, aChords, at, 41, "R--.F-A-", kBar, 84);
    PlayDrums(drums, at, 8, kBar, pass == 0 ? lightBeat : beat, 62);
    at += 8 * kBar;
  }

  // The middle: the strings come in and the tune climbs higher.
  PlayMelody(flute, key, bTune, at, 94);
  PlayFigure(strings, key, bChords, at, 57, "c-------", kBar, 60);
  PlayFigure(guitar, key, bChords, at, 53, "0-1-2-1-", kBar, 66);
  PlayFigure(bass, key, bChords, at, 41, "R---F-A-", kBar, 82);
  PlayDrums(drums, at, 8, kBar, bigBeat, 60);
  at += 8 * kBar;

  // The song once more, everyone together.
  PlayMelody(flute, key, aTune, at, 96);
  PlayMelody(glock, key, aTune, at, 62, 7, 0.6);
  PlayMelody(clarinet, key, aTune, at, 56, -2);
  PlayFigure(guitar, key, aChords, at, 53, "0-123-21", kBar, 74);
  PlayFigure(bass, key, aChords, at, 41, "R--.F-A-", kBar, 86);
  PlayDrums(drums, at, 8, kBar, bigBeat, 64);
  at += 8 * kBar;

  // Ending: a last phrase that slows into a held F major chord.
  PlayMelody(flute, key, codaTune, at, 94, 0, 0.98);
  PlayMelody(clarinet, key, codaTune, at, 56, -2, 0.98);
  PlayFigure(guitar, key, ParseChords("4 5", kBar), at, 53, "0-123-21", kBar, 70);
  PlayFigure(guitar, key, ParseChords("1 1", kBar), at + 2 * kBar, 53, "c-------", 2 * kBar, 72);
  PlayFigure(strings, key, codaChords, at, 57, "c-------", kBar, 62);
  PlayFigure(bass, key, ParseChords("4 5", kBar), at, 41, "R---F-A-", kBar, 82);
  PlayFigure(bass, key, ParseChords("1 1", kBar), at + 2 * kBar, 41, "R-------", 2 * kBar, 88);
  PlayMelody(glock, key, ParseMelody("1':16", kBar), at + 2 * kBar, 70, 7);
  PlayDrums(drums, at, 2, kBar, lightBeat, 58);
  PlayDrums(drums, at + 2 * kBar, 1, kBar, {{drum::kCrash, "o......."}, {drum::kKick, "X......."}}, 60);
  s.Ritardando(at + kBar, at + 3 * kBar, kTempo, 88);
  return s;
}

}  // namespace tunes
