/*
 * Drives the escape run: while the press handler is held, the student runs along x and the steps
 * left count down. onUpdate turns the press into movement and animation, and the distance covered
 * gives the step number that the counter, the feedbacks and the tap-and-hold hint all follow. The
 * outcome comes separately, through the student's trigger event, where the name of the touched
 * object decides what is shown. The subscription made in onStart is undone in onDestroy.
 */
#include "flow/EscapeController.h"

#include <string>

#include "data/SceneNames.h"
#include "data/Settings.h"
#include "flow/FindByTag.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/ParticleEffect.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "run/CorridorLayout.h"
#include "run/PressHandler.h"

namespace Vantorel::Managers {

namespace {

constexpr double kHintDelay = 3;
const std::string kRun = "Base Layer.Run";
const std::string kIdle = "Base Layer.Idle";

// Returns null when the child or its effect is missing, and callers then skip the effect.
platform::ParticleEffect* effectIn(platform::GameObject& parent, const char* child) {
  platform::GameObject* holder = parent.findChild(child);
  return holder ? holder->getComponent<platform::ParticleEffect>() : nullptr;
}

}  // namespace

void EscapeController::onStart() {
  Settings = &flow::findByTag<Managers::Settings>(engine(), data::kSettingsTag,
                                                  "the escape run's controller");
  StepCount->text = std::to_string(TotalStepCountForUI);
  if (StepCountFeedback) StepCountFeedback->initialize();
  StudentCharacterAnimator = StudentCharacter->getComponentInSubtree<platform::Animator>(true);
  StudentCharacterCS = StudentCharacter->getComponent<Character>();
  triggerToken_ = StudentCharacterCS->TriggerEnter.subscribe(
      [this](platform::Collider& other) { onStudentTouched(other); });
  subscribedTo_ = StudentCharacterCS;
  // 0 is the step number before any movement; the hint compares against it.
  startRoutine(ShowTapAndHolUI(0));
}

void EscapeController::onUpdate() {
  const float dt = engine().deltaTime();
  if (!pressHandler->gameObject().activeSelf()) pressHandler->gameObject().setActive(true);
  // Acts only when the press changes, so the run animation and effect are not started again on
  // every frame.
  if (pressHandler->isPressed != Pressed) {
    Pressed = pressHandler->isPressed;
    if (Pressed) playRunEffect(true);
    StudentCharacterAnimator->play(Pressed ? kRun : kIdle);
    if (!Pressed) playRunEffect(false);
  }
  if (Pressed) {
    // Scaled by speed, so TotalMoveTime grows by the distance moved: a frame of 0.05 s at speed 2
    // adds 0.1 and moves the student 0.1 along world x.
    const float move = dt * static_cast<float>(speed);
    TotalMoveTime += move;
    platform::Transform& student = StudentCharacter->transform();
    student.setPosition(student.position() + platform::Vec3(move, 0, 0));
  }
  if (TotalMoveTime >= LastMoveTime && speed > 0) {
    // Set before the feedbacks run, because stepCount works from LastMoveTime.
    LastMoveTime = TotalMoveTime;
    WalkAndRunFeedbacks();
  }
}

int EscapeController::stepCount() const { return run::stepNumber(LastMoveTime); }

// Called on many frames within one step, so it returns early until the step number changes. With
// 20 steps in total, reaching step 3 shows 17. A frame that crosses two steps plays the feedbacks
// once.
void EscapeController::WalkAndRunFeedbacks() {
  const int steps = stepCount();
  if (steps == lastWalkAndRunFeedbackStep) return;
  StepCount->text = std::to_string(TotalStepCountForUI - steps);
  lastWalkAndRunFeedbackStep = steps;
  if (Settings->RunStepFeedBack) Settings->RunStepFeedBack->play();
  if (StepCountFeedback) StepCountFeedback->play();
}

// If a step was taken during the first 3 seconds, the hint is never shown. Once shown it stays
// until the step number changes, so a press too short to make a step does not hide it.
platform::Routine EscapeController::ShowTapAndHolUI(int stepCountWhenStart) {
  co_await platform::wait(kHintDelay);
  if (stepCount() != stepCountWhenStart) co_return;
  TapAndHoldUI->setActive(true);
  co_await platform::waitWhile(
      [this, stepCountWhenStart] { return stepCount() == stepCountWhenStart; });
  TapAndHoldUI->setActive(false);
}

void EscapeController::playRunEffect(bool on) {
  platform::ParticleEffect* effect = effectIn(*StudentCharacter, "RunEffect");
  if (!effect) return;
  if (on)
    effect->play();
  else
    effect->stop();
}

// Touching the finish line opens the door but does not complete the run; that takes the object
// named Complete. Other names are ignored, and renaming one of these three objects in the scene
// cuts it off from its effect.
void EscapeController::onStudentTouched(platform::Collider& other) {
  platform::GameObject& touched = other.gameObject();
  const std::string& name = touched.name();
  if (name == "FinishLine") {
    if (platform::ParticleEffect* effect = effectIn(touched, "Effect")) effect->play();
    Door->getComponent<platform::Animator>()->play("DoorOpen");
  } else if (name == "LaserCollider") {
    EscapeFailedUI->setActive(true);
  } else if (name == "Complete") {
    EscapeCompletedUI->setActive(true);
  }
}

void EscapeController::onDestroy() {
  // The student may be gone before this component, so the unsubscribe happens only if it can still
  // be reached.
  if (Character* student = subscribedTo_.get()) student->TriggerEnter.unsubscribe(triggerToken_);
}

void EscapeController::remapReferences(platform::ReferenceMap& map) {
  map(StepCount);
  map(TapAndHoldUI);
  map(pressHandler);
  map(StudentCharacter);
  map(EscapeCompletedUI);
  map(EscapeFailedUI);
  map(Door);
  map(StepCountFeedback);
}

}  // namespace Vantorel::Managers
