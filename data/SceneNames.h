#pragma once
// The names the scenes are loaded by and the tags the scene-wide objects are found by. The
// outdoor scenes are named by the settings catalog (OutdoorScenes), one per level index.
namespace data {

inline constexpr const char* kFirstScene = "Scenes/Scene0";
inline constexpr const char* kStartScene = "Scenes/Start";
inline constexpr const char* kOnboardingScene = "Scenes/Onboarding";
inline constexpr const char* kGameScene = "Scenes/GameScene";
inline constexpr const char* kHappyEndingScene = "Scenes/Ending-Happy";
inline constexpr const char* kSadEndingScene = "Scenes/Ending-Sad";

// The settings catalog's object.
inline constexpr const char* kSettingsTag = "Settings";
// The scene's game data store.
inline constexpr const char* kGameDataTag = "GameData";

}  // namespace data
