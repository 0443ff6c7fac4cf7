// Every attempt starts from these values; whatever is not named here keeps
// its value, or is written by the operation that uses it before it is read.
#include "play/game_form.h"

namespace play {

void GameForm::ResetPlayState() {
  // A new attempt: anything still waiting on the old one (the flood's wait
  // for a sliding crate) can tell.
  ++AttemptSerial;
  ExitOpen = false;
  MovingUp = MovingDown = MovingLeft = MovingRight = false;
  UpHeld = DownHeld = LeftHeld = RightHeld = false;
  Shrinking = false;
  PlayerLost = false;
  PlayerWon = false;
  Jumping = false;
  Zapping = false;
  BombsFired = false;
  Flooded = false;
  FloodSplashMode = false;
  LevelHasZappers = false;
  LevelHasWater = false;
  LevelHasTrapdoors = false;
  LevelHasCrystals = false;
  LevelHasBombs = false;

  GlintPhase = 0;
  GlintStep = 0;
  ExitFrame = 0;
  ExitFrameStep = 1;
  LevelSeconds = 0;
  BannerTicks = 0;
  MoverSlots = 10;
  TrapState = 1;
  TrapSize = TileSize;
  PlayerSplashSlot = 0;

  SplashSlot = 1;
  CrumbleSlot = 1;
  PopSlot = 1;
  SparkleSlot = 1;
  BlastSlot = 1;

  DropX = {}; DropY = {}; DropDX = {}; DropDY = {};
  SplashActive = {}; SplashAge = {};
  CrumbleX = {}; CrumbleY = {}; CrumbleDX = {}; CrumbleDY = {};
  CrumbleActive = {}; CrumbleAge = {};
  PopX = {}; PopY = {}; PopDX = {}; PopDY = {};
  PopActive = {}; PopAge = {};
  SparkleX = {}; SparkleY = {};
  SparkleCX = {}; SparkleCY = {}; SparkleRadius = {}; SparkleWidth = {};
  SparkleActive = {};
  SparkX = {}; SparkY = {}; SparkDX = {}; SparkDY = {};
  // The blasts keep their centres.
  BlastX = {}; BlastY = {}; BlastWidth = {}; BlastLife = {}; BlastActive = {};
  MoverActive = {};
  for (auto& kind : MoverKind) kind.clear();
  IsTrapdoor.Clear();
  ObjectBaked.Clear();
  ObjectMasked.Clear();
}

}  // namespace play
