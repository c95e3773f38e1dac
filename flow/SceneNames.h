#pragma once
// The scene names the flow between scenes uses.
namespace flow {

inline constexpr const char* kFirstScene = "Scenes/Scene0";
inline constexpr const char* kStartScene = "Scenes/Start";
inline constexpr const char* kOnboardingScene = "Scenes/Onboarding";
inline constexpr const char* kGameScene = "Scenes/GameScene";
inline constexpr const char* kHappyEndingScene = "Scenes/Ending-Happy";
inline constexpr const char* kSadEndingScene = "Scenes/Ending-Sad";

}  // namespace flow
