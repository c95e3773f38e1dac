#pragma once
// The detention over screen, when the allowance is used up: the student's figure stands in its
// 3D group, the continue button shows a rewarded advert that rescues the scores and resumes
// the run, and the restart button, held back for 2 s, gives the level up. One decision per
// opening: whatever comes after the first changes nothing.
// The level run shows the screen's object, then sets LevelAndCharacterController; the screen
// answers through LevelRun (screens/LevelRun.h).
#include <memory>

#include "data/UserProfile.h"
#include "platform/Component.h"
#include "platform/Tween.h"
#include "platform/Weak.h"
#include "screens/AnswerLatch.h"
#include "screens/LevelRun.h"
#include "services/RewardedOffer.h"

namespace platform {
class Animator;
class Button;
class GameObject;
}  // namespace platform

namespace screens {
class PreviewCamera;
}

namespace Vantorel::Managers {

class GameDataController;
class Settings;

class DetentionOverUIController : public platform::ComponentOf<DetentionOverUIController> {
 public:
  // Scene.
  platform::Button* RestartButton = nullptr;
  platform::Button* ContinueButton = nullptr;
  // The 3D group shown with the screen, on the preview layer. Its first child stands in for the
  // student: the figure made at first start takes its place and its animation controller.
  platform::GameObject* DetentionOverGroup = nullptr;
  // The screen's picture of the figure.
  screens::PreviewCamera* FigurePreview = nullptr;

  // Set by the level run right after showing the screen.
  LevelRun* LevelAndCharacterController = nullptr;

  // The continue advert's reward: the scores are rescued and saved, and the run goes on.
  void RewardCompleted();
  // Gives the level up: "Level Failed", then the sad ending.
  void RestartLevel();
  // The student's figure in the group, made at first start.
  platform::GameObject* figure() const { return figure_; }

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void findSceneObjects();
  void makeFigure();
  // The picture frames the figure at every opening once it is made.
  void frameFigure();

  Managers::GameDataController* GameDataController = nullptr;
  std::shared_ptr<Models::UserProfile> UserProfile;
  platform::GameObject* Character = nullptr;
  platform::Animator* CharacterAnimation = nullptr;
  Managers::Settings* Settings = nullptr;
  platform::GameObject* figure_ = nullptr;
  // The group as this opening showed it: a scene unloading may free it before this screen
  // closes.
  platform::Weak<platform::GameObject> shownGroup_;
  services::BoundRewardedOffer offer_;
  platform::Tween pulse_;
  screens::AnswerLatch decision_;
};

}  // namespace Vantorel::Managers
