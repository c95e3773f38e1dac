#pragma once
// The escape run: the student runs down a track while the player holds the screen, and a
// counter of the steps left counts down from 90, one for every half unit run. Crossing
// "FinishLine" opens the exit door, touching a "LaserCollider" shows the failure panel and
// touching "Complete" the success panel. Neither panel stops the run; what they offer is
// the scene's (flow/EscapeScene.cpp).
//
// Fields marked "scene" are set by the scene's builder and only read here.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Weak.h"
#include "run/Character.h"

namespace platform {
class Animator;
class Collider;
class FeedbackPlayer;
class GameObject;
class Text;
}  // namespace platform

namespace Vantorel::IO {
class PressHandler;
}

namespace Vantorel::Managers {

class Settings;

class EscapeController : public platform::ComponentOf<EscapeController> {
 public:
  // --- Scene -------------------------------------------------------------------------------
  platform::Text* StepCount = nullptr;  // the steps left
  platform::GameObject* TapAndHoldUI = nullptr;
  IO::PressHandler* pressHandler = nullptr;
  // The student, with a Character and perhaps a "RunEffect" child with a particle effect.
  platform::GameObject* StudentCharacter = nullptr;
  platform::GameObject* EscapeCompletedUI = nullptr;
  platform::GameObject* EscapeFailedUI = nullptr;
  // The exit door, whose animation controller has the state "DoorOpen".
  platform::GameObject* Door = nullptr;
  platform::FeedbackPlayer* StepCountFeedback = nullptr;  // played at every counted step

  // --- The run -----------------------------------------------------------------------------
  bool Pressed = false;
  std::int32_t speed = 4;                       // world units per second
  std::int32_t lastWalkAndRunFeedbackStep = 0;  // the step count last shown
  platform::Animator* StudentCharacterAnimator = nullptr;
  Character* StudentCharacterCS = nullptr;
  float TotalMoveTime = 0;  // world units run
  float LastMoveTime = 0;   // TotalMoveTime at the last frame counted
  std::int32_t TotalStepCountForUI = 90;
  Managers::Settings* Settings = nullptr;

  // Steps run so far: twice the distance, halves to the even number.
  int stepCount() const;

  // Shows the press-and-hold hint after 3 s if no step has been run since
  // stepCountWhenStart, until the first one.
  platform::Routine ShowTapAndHolUI(int stepCountWhenStart);
  // Counts a step: the counter shows the steps left and both step feedbacks play.
  void WalkAndRunFeedbacks();

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  void onStudentTouched(platform::Collider& other);
  // The student's run effect, when it has one.
  void playRunEffect(bool on);

  platform::Weak<Character> subscribedTo_;
  Character::Event::Token triggerToken_ = 0;
};

}  // namespace Vantorel::Managers
