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

// Templates the game scene copies whatever the level, so every pack holds them: the award
// previews the award screen shows, the gang groups the gang award brings along, and the bully
// of the bully screen's preview.
inline constexpr const char* kCrownTemplate = "award-crown";
inline constexpr const char* kWingsTemplate = "award-wings";
inline constexpr const char* kMaleGangTemplate = "award-gang-male";
inline constexpr const char* kFemaleGangTemplate = "award-gang-female";
inline constexpr const char* kBullyPreviewTemplate = "preview-bully";
inline constexpr const char* kGameSceneTemplates[] = {
    kCrownTemplate, kWingsTemplate, kMaleGangTemplate, kFemaleGangTemplate, kBullyPreviewTemplate};

// The settings catalog's object.
inline constexpr const char* kSettingsTag = "Settings";
// The scene's game data store.
inline constexpr const char* kGameDataTag = "GameData";

}  // namespace data
