#pragma once
// The outdoor approach that opens every level: the selected profile's student stands at the
// spawn point before the school, whose door opens; while the player holds the screen the
// student runs along the world x axis. Touching "Stairs" lifts the student onto the steps,
// touching "Arrow" goes into the school ("Scenes/GameScene"). Nothing is saved here, except
// that a profile that has played its whole line starts it over (data/LevelLine.h).
//
// Fields marked "scene" are set by the scene's builder and only read here.
#include <memory>

#include "data/UserData.h"
#include "data/UserProfile.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Weak.h"
#include "run/Character.h"

namespace platform {
class Animator;
class Collider;
class FeedbackPlayer;
class GameObject;
class VirtualCamera;
}  // namespace platform

namespace Vantorel::IO {
class PressHandler;
}

namespace Vantorel::Managers {

class GameDataController;
class Settings;

class OutdoorLevelAndCharacterController
    : public platform::ComponentOf<OutdoorLevelAndCharacterController> {
 public:
  // --- Scene -------------------------------------------------------------------------------
  IO::PressHandler* pressHandler = nullptr;
  platform::GameObject* TapAndHoldUI = nullptr;
  platform::VirtualCamera* MainCamera = nullptr;
  // Where the student is placed; it goes once used.
  platform::GameObject* CharacterPositionAndRotation = nullptr;
  // The school door, with the state "DoorOpen".
  platform::Animator* DoorOpenAnimator = nullptr;

  // --- The run -----------------------------------------------------------------------------
  bool CharacterReadyForMove = false;
  bool Pressed = false;
  float TotalMoveTime = 0;               // world units run so far
  float LastMoveTime = 0;                // TotalMoveTime at the last frame that moved time forward
  float lastWalkAndRunFeedbackStep = 0;  // units run since the last step feedback
  platform::GameObject* StudentCharacter = nullptr;
  Managers::GameDataController* GameDataController = nullptr;
  platform::Animator* StudentCharacterAnimator = nullptr;
  Character* StudentCharacterCS = nullptr;
  std::shared_ptr<Models::UserData> _UserData;
  std::shared_ptr<Models::UserProfile> _UserProfile;
  // Scene, optional: initialised with the scene, never played here.
  platform::FeedbackPlayer* ChoiceFeedBack = nullptr;
  Managers::Settings* Settings = nullptr;

  // Steps run so far: twice the distance, halves to the even number.
  int stepCount() const;

  // Shows the press-and-hold hint after waitForSecond seconds if no step has been run since
  // stepCountWhenStart, until the first one.
  platform::Routine ShowTapAndHolUI(int stepCountWhenStart, double waitForSecond);
  // One step feedback for every 0.3 units run (the excess is dropped).
  void WalkAndRunFeedbacks();
  void InitializeFeedbacks();
  // Hears the student's trigger contacts.
  void SetCharacterController();

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  void onStudentTouched(platform::Collider& other);

  platform::Weak<Character> subscribedTo_;
  Character::Event::Token triggerToken_ = 0;
};

}  // namespace Vantorel::Managers
