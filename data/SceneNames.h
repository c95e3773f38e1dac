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
// The escape run, reached from the outdoor scenes (docs/architecture.md).
inline constexpr const char* kEscapeScene = "Scenes/Escape";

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

// Templates the scenes around the corridor copy: the school yard of every outdoor scene, the
// escape run's track and runner, and the rooms of the two endings.
inline constexpr const char* kSchoolYardTemplate = "outdoor-school";
inline constexpr const char* kEscapeTrackTemplate = "escape-track";
inline constexpr const char* kEscapeRunnerTemplate = "escape-runner";
inline constexpr const char* kCertificateRoomTemplate = "room-certificates";
inline constexpr const char* kDetentionRoomTemplate = "room-detention";
inline constexpr const char* kFlowSceneTemplates[] = {
    kSchoolYardTemplate, kEscapeTrackTemplate, kEscapeRunnerTemplate, kCertificateRoomTemplate,
    kDetentionRoomTemplate};

// The settings catalog's object.
inline constexpr const char* kSettingsTag = "Settings";
// The scene's game data store.
inline constexpr const char* kGameDataTag = "GameData";

}  // namespace data
