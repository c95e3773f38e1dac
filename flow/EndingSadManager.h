#pragma once
// The sad ending after a failed level: the student with the weakest score (the first, lowest
// first, at 0 or below) and a restart, which gives fresh scores, keeps the level and goes back
// to "Scenes/Start".
//
// Fields marked "scene" are set by the scene's builder and only read here.
#include <cstdint>
#include <memory>

#include "data/PersonalityScore.h"
#include "data/UserData.h"
#include "data/UserProfile.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace platform {
class Animator;
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class GameDataController;
class Settings;

class EndingSadManager : public platform::ComponentOf<EndingSadManager> {
 public:
  // --- Scene -------------------------------------------------------------------------------
  platform::Button* RestartButton = nullptr;
  platform::Text* ScoreSlot = nullptr;                // the weakest score's value
  platform::RawImage* PersonalityIconSlot = nullptr;  // and its icon
  platform::Animator* MaleCharacterAnimator = nullptr;
  platform::Animator* FemaleCharacterAnimator = nullptr;
  platform::GameObject* CharacterOnScene = nullptr;  // the stand-in student
  platform::Picture DiligenceTexture;
  platform::Picture KindnessTexture;
  platform::Picture SociabilityTexture;
  platform::Picture PunishmentTexture;

  // --- Found and loaded at start ---------------------------------------------------------
  Managers::GameDataController* GameDataController = nullptr;
  std::shared_ptr<Models::UserData> UserData;
  std::shared_ptr<Models::UserProfile> UserProfile;
  std::int32_t LastLevelIndex = 0;  // the failed level
  Managers::Settings* Settings = nullptr;

  // The score that failed the level: the first of the profile's scores, lowest first and in
  // list order among equals, at 0 or below; the lowest of all when none is.
  static Models::PersonalityScore weakestScore(const Models::UserProfile& profile);
  // The scene's icon of a personality.
  const platform::Picture& textureOf(Helpers::PersonalityType type) const;

  // Fresh scores, the same level, back to the start.
  void RestartLevel();

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onStart() override;
};

}  // namespace Vantorel::Managers
