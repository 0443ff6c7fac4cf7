#pragma once
// The state every screen shares for the whole run. Screens pass nothing to
// each other as arguments: what one screen hands to the next travels here
// and through the data files.
#include <array>
#include <set>
#include <string>

#include "core/level_record.h"

namespace core {

// The effect switches, in their order (index 1 to 7 of Effects).
inline constexpr int kCrateExplosions = 1;
inline constexpr int kSplashEffects = 2;
inline constexpr int kWaterRipples = 3;
inline constexpr int kMenuAnimations = 4;
inline constexpr int kCrystalSparkles = 5;
inline constexpr int kEndLevelAnimation = 6;
inline constexpr int kBubblePops = 7;
inline constexpr int kEffectCount = 7;

inline int CurrentTower = 0;      // 0-4 main towers, bonus-list index + 5
inline int SelectedLevel = 0;     // index in the tower's sorted file list
inline std::string LevelPath;     // full path of the chosen level file
inline std::string LevelName;     // file name without ".lev"
inline std::string TowerName;     // display name of the current tower
inline int TimesIndex = 0;        // CurrentTower * 50 + SelectedLevel
inline bool TowerCompleted = false;
inline bool GameWon = false;
inline bool LevelDone = false;
inline bool RemixMode = false;
inline int RemixVariant = 0;      // 1 to 3 on a remix tower
inline bool SoundOn = false;
inline bool MusicOn = false;
inline bool MusicPlaying = false; // a tune has been opened and not closed
inline std::array<bool, kEffectCount + 1> Effects{};  // 1 to 7
inline bool NewGameStarted = false;
inline std::string PlayerName;
inline std::string SaveFilePath;
// Line 1 of the current player's save as "New Game" wrote it or "Continue"
// read it (the password's hash, or empty): what every clear writes as line 1.
inline std::string SavePasswordLine;
inline std::string PasswordText;
inline bool SaveGameComplete = false;
inline bool UnlockAll = false;
inline int ChosenHero = 0;        // 0 to 5
inline LevelRecord LevelRec;
// The troubles of the current save told so far, each told once (by file and
// kind of trouble).
inline std::set<std::string> ToldSaveTroubles;
// The size of one drawn star: scratch that the level grid and the ceremony
// each set before they draw stars.
inline int StarHeight = 0;
inline int StarWidth = 0;

// Back to the values the program starts with (for tests).
void ResetSharedState();

}  // namespace core
