// The level start: a complete fresh attempt from the level file, and the
// side panel's "Restart".
#include <algorithm>
#include <string>

#include "core/codes.h"
#include "core/shared_state.h"
#include "platform/audio.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/screens.h"
#include "play/game_form.h"

namespace play {

namespace {

using platform::Color;

// The crystal sheet's column of a crystal code and its glint frames' prefix.
int CrystalColumn(const std::string& code) {
  if (code == "CR") return 0;
  if (code == "CT") return 1;
  if (code == "CY") return 2;
  return 3;
}
const char* GlintPrefix(int column) {
  static const char* const kPrefixes[] = {"rc", "tc", "yc", "pc"};
  return kPrefixes[column];
}

constexpr Color kFlowerColours[] = {0xFF, 0x80FF, 0xFFFF, 0xFF0000, 0xFF80FF};

const char* HeroStrip(int hero) {
  static const char* const kStrips[] = {"\\images\\pkanim.jpg",  "\\images\\pkanim2.jpg",
                                        "\\images\\pkanim3.jpg", "\\images\\pkanim4.jpg",
                                        "\\images\\pkanim5.jpg", "\\images\\pkanim6.jpg"};
  return kStrips[std::clamp(hero, 0, 5)];
}

int16_t ToInt16(long long v) {
  return static_cast<int16_t>(std::clamp<long long>(v, INT16_MIN, INT16_MAX));
}

}  // namespace

void GameForm::StartLevel() {
  const int T = TileSize;

  // 1. The level grid stays behind the preview until the level starts.
  platform::Screen(platform::screen::kChooseLevel2).Unload();

  // 2. The last attempt's timers stop (the level clock keeps counting).
  WinTimer->SetEnabled(false);
  TrapDoorTimer->SetEnabled(false);
  MotionTimer->SetEnabled(false);

  // 3. A fresh play state, an empty record and an empty background.
  ResetPlayState();
  core::LevelRec.Terrain.Clear();
  core::LevelRec.Objects.Clear();
  ScreenHold1.Clear(kWindowColour);

  // 4. The speed and the sound as the menus carry them.
  if (const int speed = CheckedSpeed()) PlayerSpeed = static_cast<int16_t>(speed);
  core::SoundOn = mnuSoundON && mnuSoundON->isChecked();

  // 5-7. The level as stored, its option and its title.
  core::ReadLevelRecord(core::LevelPath);
  LightsOut = platform::Trim(core::LevelRec.Option) == "Lights";
  platform::SetLabelText(Label1, platform::Trim(core::LevelRec.Title));

  // 8. The board and the item layers, empty.
  GameBox->Picture().Clear(platform::kBlack);
  ItemHold.Resize(BoardWidth, BoardHeight, kWindowColour);
  MaskHold.Resize(BoardWidth, BoardHeight, kWindowColour);
  MovObjHold.Resize(100 * T, T, kWindowColour);
  MovObjMask.Resize(100 * T, T, kWindowColour);

  // 9-11. The floor pictures, and the remix on a remix tower.
  BuildFloorStrip();
  if (core::RemixMode) RemixBoard(core::RemixVariant);

  DrawTerrainPass();      // 12
  DrawObjectPass();       // 13
  DecorateGrass();        // 14
  LoadHeroAndExit();      // 15-19
  DrawFirstFrame();       // 20

  // The sounds are read, and the audio device opened, before play begins.
  platform::PreloadWaves("\\sounds");

  // 21. Play begins.
  AnimTimer->SetInterval(50);
  AnimTimer->SetEnabled(true);
  MotionTimer->SetEnabled(true);
  EventTimer->SetEnabled(true);
  MainTimer->SetEnabled(true);
}

// 12. The terrain of every cell; a trapdoor's floor is drawn as a pit.
void GameForm::DrawTerrainPass() {
  for (int x = 1; x <= 16; ++x) {
    for (int y = 1; y <= 15; ++y) {
      if (core::LevelRec.Terrain(x, y) == "TR") {
        LevelHasTrapdoors = true;
        TrapDoorTimer->SetEnabled(true);
        IsTrapdoor(x, y) = true;
        if (PicUfo[3].Width() < 15)
          PicUfo[3] = platform::LoadPicture(platform::AppPath("\\images\\trapdoor.jpg"));
        core::LevelRec.Terrain.Set(x, y, "P5");
        RedrawFloorCell(x, y);
        core::LevelRec.Terrain.Set(x, y, "TR");
      } else {
        RedrawFloorCell(x, y);
      }
      if (core::LevelRec.Terrain(x, y) == "WA") LevelHasWater = true;
    }
  }
}

// 13. The objects, from the right-most column and the bottom row back, so
// the left-most, then top-most hero start and exit win. A level without
// either puts the missing one where no rule can take it off the grids:
// the hero on the top-left cell, the exit in column 0, which is no cell.
void GameForm::DrawObjectPass() {
  PlayerX = PlayerY = 0;
  ExitX = ExitY = 0;
  for (int x = 16; x >= 1; --x) {
    for (int y = 15; y >= 1; --y) {
      const std::string code = core::LevelRec.Objects(x, y);
      if (code == core::object::HeroStart) {
        PlayerX = static_cast<int16_t>(x);
        PlayerY = static_cast<int16_t>(y);
        continue;
      }
      if (code == core::object::EmptyMarker) {
        core::LevelRec.Objects.Set(x, y, "");
        continue;
      }
      if (const core::ObjectPicture* drawn = core::FindObjectPicture(code))
        DrawStartingObject(x, y, code, *drawn);
    }
  }
  if (PlayerX == 0) PlayerX = PlayerY = 1;
  // The tile canvas keeps the floor pictures' size for every later composition.
  const int S = FloorTileHold.Height();
  if (PicUfo[0].Width() != S || PicUfo[0].Height() != S) PicUfo[0].Resize(S, S, kWindowColour);
}

// One drawn object of the object pass: what it tells of the level, then its
// picture baked into the background or put into the item layer.
void GameForm::DrawStartingObject(int x, int y, const std::string& code,
                                  const core::ObjectPicture& drawn) {
  const int T = TileSize;
  PicPath = std::string(drawn.picture);
  MaskPath = std::string(drawn.mask);
  if (code == core::object::BrickWall && y < 15 &&
      core::LevelRec.Objects(x, y + 1) == core::object::BrickWall)
    PicPath = std::string(core::kBrickWallTopPicture);
  if (code == core::object::Exit) {
    ExitX = static_cast<int16_t>(x);
    ExitY = static_cast<int16_t>(y);
  }
  if (core::object::IsZapper(code)) LevelHasZappers = true;
  if (code == core::object::Bomb) LevelHasBombs = true;
  if (code == core::object::Bubble) {
    BubblesLeft = ToInt16(platform::RoundHalfEven(platform::Val(core::LevelRec.Option)));
    Label4->show();
    Label5->show();
    platform::SetLabelText(Label5, platform::CStr(static_cast<long long>(BubblesLeft)));
  }

  if (!MaskPath.empty()) PicUfo[0] = platform::LoadPicture(platform::AppPath(MaskPath));
  PicUfo[1] = platform::LoadPicture(platform::AppPath(PicPath));
  const platform::Surface& picture = PicUfo[1];
  const platform::Surface& mask = PicUfo[0];
  if (core::object::IsCrystal(code)) FillCrystalSheet(code, picture);

  const int px = T * (x - 1), py = T * (y - 1);
  if (drawn.baked) {
    ObjectBaked(x, y) = true;
    if (!MaskPath.empty())
      platform::DrawMasked(ScreenHold1, px, py, T, T, picture, mask);
    else
      platform::StretchBlt(ScreenHold1, px, py, T, T, picture, 0, 0, picture.Width(),
                           picture.Height(), platform::SRCCOPY);
  } else {
    if (!MaskPath.empty()) {
      platform::StretchBlt(MaskHold, px, py, T, T, mask, 0, 0, mask.Width(), mask.Height(),
                           platform::SRCCOPY);
      ObjectMasked(x, y) = true;
    }
    platform::StretchBlt(ItemHold, px, py, T, T, picture, 0, 0, picture.Width(),
                         picture.Height(), platform::SRCCOPY);
  }
}

// A crystal's column of the crystal sheet: its picture, then its three glints.
void GameForm::FillCrystalSheet(const std::string& code, const platform::Surface& picture) {
  const int T = TileSize;
  LevelHasCrystals = true;
  const int c = CrystalColumn(code);
  platform::StretchBlt(CrystalHold, c * T, 0, T, T, picture, 0, 0, picture.Width(),
                       picture.Height(), platform::SRCCOPY);
  for (int k = 1; k <= 3; ++k) {
    const platform::Surface glint = platform::LoadPicture(platform::AppPath(
        std::string("\\images\\") + GlintPrefix(c) + std::to_string(k) + ".jpg"));
    platform::StretchBlt(CrystalHold, c * T, k * T, T, T, glint, 0, 0, glint.Width(),
                         glint.Height(), platform::SRCCOPY);
  }
}

// 14. Snow on icy levels, flowers elsewhere, on grass.
void GameForm::DecorateGrass() {
  const int T = TileSize;
  platform::Randomize();
  auto dotInCell = [&](int x, int y, int& px, int& py) {
    px = T * (x - 1) + 1 + static_cast<int>(platform::Int(platform::Rnd() * (T - 2)));
    py = T * (y - 1) + 1 + static_cast<int>(platform::Int(platform::Rnd() * (T - 2)));
  };
  for (int x = 1; x <= 16; ++x) {
    for (int y = 1; y <= 15; ++y) {
      if (core::LevelRec.Terrain(x, y)[0] != 'G') continue;
      const std::string object = core::LevelRec.Objects(x, y);
      const bool empty = platform::Trim(object).empty();
      if (LevelHasIce) {
        if (object != core::object::Bush && !empty) continue;
        for (int i = 0; i < 20; ++i) {
          int px, py;
          dotInCell(x, y, px, py);
          ScreenHold1.Point(px, py, platform::kWhite, 2);
        }
      } else if (empty && platform::Int(platform::Rnd() * 5) + 1 == 1) {
        for (int i = 0; i < 10; ++i) {
          int px, py;
          dotInCell(x, y, px, py);
          const Color colour = kFlowerColours[platform::Int(platform::Rnd() * 5)];
          ScreenHold1.Point(px, py, colour, 3);
        }
      }
    }
  }
}

// 15-19. The hero, the exit and the crate pieces' picture.
void GameForm::LoadHeroAndExit() {
  const int T = TileSize;
  PlayerPixX = static_cast<int16_t>(T * (PlayerX - 1));
  PlayerPixY = static_cast<int16_t>(T * (PlayerY - 1));
  PlayerPic[0] = platform::LoadPicture(platform::AppPath("\\images\\pkanimm.jpg"));
  PlayerPic[1] = platform::LoadPicture(platform::AppPath(HeroStrip(core::ChosenHero)));
  PlayerFrameWidth = ToInt16(platform::RoundHalfEven(PlayerPic[1].Width() / 20.0));
  ExitPic[0] = platform::LoadPicture(platform::AppPath("\\images\\emask.jpg"));
  ExitPic[1] = platform::LoadPicture(platform::AppPath("\\images\\exitanim.jpg"));
  PlayerPic[2] = platform::Surface(T, T, kWindowColour);
  ExitFrameWidth = ToInt16(platform::RoundHalfEven(ExitPic[1].Width() / 6.0));
  CrateBreakPic = platform::LoadPicture(platform::AppPath("\\images\\crate.jpg"));
  WalkFrame = 0;
}

// 20. The first frame: the background and the hero at his start.
void GameForm::DrawFirstFrame() {
  const int T = TileSize;
  platform::Surface& board = GameBox->Picture();
  platform::BitBlt(board, 0, 0, ScreenHold1.Width(), ScreenHold1.Height(), ScreenHold1, 0, 0,
                   platform::SRCCOPY);
  const int heroHeight = static_cast<int>(platform::RoundHalfEven(0.8 * T));
  const int sx = WalkFrame * PlayerFrameWidth;
  platform::StretchBlt(board, PlayerPixX, PlayerPixY, T, heroHeight, PlayerPic[0], sx, 0,
                       PlayerFrameWidth, PlayerPic[1].Height(), platform::SRCAND);
  platform::StretchBlt(board, PlayerPixX, PlayerPixY, T, heroHeight, PlayerPic[1], sx, 0,
                       PlayerFrameWidth, PlayerPic[1].Height(), platform::SRCPAINT);
  GameBox->Refresh();
}

void GameForm::Label2_Click() {
  // Once the level is cleared, the celebration and the records stand.
  if (core::LevelDone) return;
  if (core::RemixMode) {
    platform::Randomize();
    const int v = 1 + static_cast<int>(platform::Int(platform::Rnd() * 3));
    if (v != core::RemixVariant) {
      platform::MsgBox("Level Remixed!");
      if (!IsLoaded()) return;  // the screen went while the box was open
      // The attempt went on behind the box: a hero who finished his way into
      // the exit meanwhile has cleared the level, and the restart is dropped.
      if (core::LevelDone) return;
      core::RemixVariant = v;
    }
  }
  StartLevel();
}

}  // namespace play
