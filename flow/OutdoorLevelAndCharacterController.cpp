/*
 * Runs the outdoor approach from spawn to school door. onCreate loads the profile, puts its
 * student in place of a marker object, aims the camera at it and starts the hint routine. After
 * that onUpdate turns the press state into animation, movement and step feedback, while the
 * student's trigger contacts lead to the stairs or the next scene. TotalMoveTime and LastMoveTime
 * hold distances, and the step count that drives the hint comes from the latter.
 */
#include "flow/OutdoorLevelAndCharacterController.h"

#include "data/GameDataController.h"
#include "data/LevelLine.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "flow/FindByTag.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/ReferenceMap.h"
#include "platform/VirtualCamera.h"
#include "run/CorridorLayout.h"
#include "run/PressHandler.h"

namespace Vantorel::Managers {

namespace {

constexpr float kRunSpeed = 2.2f;  // world units per second
// The run's "Speed" parameter: one float step above 1.76, as the run animation is tuned.
constexpr float kRunAnimationSpeed = 1.7600001f;
constexpr float kFeedbackDistance = 0.3f;
constexpr float kStairsRise = 0.25f;
constexpr double kHintDelay = 3;

const std::string kRun = "Base Layer.Run";
const std::string kIdle = "Base Layer.Idle";
const std::string kWho = "the outdoor scene's controller";

}  // namespace

void OutdoorLevelAndCharacterController::onCreate() {
  InitializeFeedbacks();
  Settings = &flow::findByTag<Managers::Settings>(engine(), data::kSettingsTag, kWho);
  GameDataController =
      &flow::findByTag<Managers::GameDataController>(engine(), data::kGameDataTag, kWho);
  _UserData = GameDataController->LoadGame();
  _UserProfile = GameDataController->SelectedProfile;
  // Comes before the model is chosen, because it may start the profile's line over and the choice
  // below depends on LevelIndex.
  data::startLineOverWhenPlayed(*GameDataController, *Settings, _UserProfile);

  platform::GameObject* model = Settings->GetCharacter(
      _UserProfile->ProfileType, _UserProfile->Male, _UserProfile->LevelIndex);
  // Refers into the marker object, so it may be used only until that object is destroyed below.
  const platform::Transform& spawn = CharacterPositionAndRotation->transform();
  StudentCharacter = &engine().instantiate(*model, spawn.position(), spawn.rotation());
  MainCamera->follow = StudentCharacter;
  MainCamera->lookAt = StudentCharacter;
  engine().destroy(*CharacterPositionAndRotation);
  CharacterPositionAndRotation = nullptr;
  DoorOpenAnimator->play("DoorOpen");

  // The animator may sit on a child of the model, but Character has to be on its root.
  StudentCharacterAnimator = StudentCharacter->getComponentInSubtree<platform::Animator>(true);
  StudentCharacterCS = StudentCharacter->getComponent<Character>();
  SetCharacterController();
  // Opens the gate in onUpdate, which uses the student and its animator without a null check; both
  // must be set first.
  CharacterReadyForMove = true;
  startRoutine(ShowTapAndHolUI(_UserProfile->ActiveStep, kHintDelay));
}

void OutdoorLevelAndCharacterController::InitializeFeedbacks() {
  if (ChoiceFeedBack) ChoiceFeedBack->initialize();
}

void OutdoorLevelAndCharacterController::SetCharacterController() {
  triggerToken_ = StudentCharacterCS->TriggerEnter.subscribe(
      [this](platform::Collider& other) { onStudentTouched(other); });
  subscribedTo_ = StudentCharacterCS;
}

void OutdoorLevelAndCharacterController::onUpdate() {
  if (!CharacterReadyForMove) return;
  const float dt = engine().deltaTime();
  if (!pressHandler->gameObject().activeSelf()) pressHandler->gameObject().setActive(true);
  // Acts only when the press state changes, so that the animation is not restarted on each frame.
  if (pressHandler->isPressed != Pressed) {
    Pressed = pressHandler->isPressed;
    if (Pressed) StudentCharacterAnimator->setFloat("Speed", kRunAnimationSpeed);
    const std::string& state = Pressed ? kRun : kIdle;
    StudentCharacterAnimator->play(state);
    StudentCharacterCS->LastAnimation = state;
  }
  if (Pressed) {
    // A distance, not a time: a frame of 0.02 seconds gives 0.044 units, so the speed does not
    // depend on the frame rate.
    const float step = dt * kRunSpeed;
    TotalMoveTime += step;
    lastWalkAndRunFeedbackStep += step;
    platform::Transform& student = StudentCharacter->transform();
    student.setPosition(student.position() + platform::Vec3(step, 0, 0));
  }
  // With time running forward this also holds while the student stands still; the distance check
  // in WalkAndRunFeedbacks then keeps the feedback quiet. A frame with dt of 0 changes nothing.
  if ((dt > 0 && TotalMoveTime >= LastMoveTime) || (dt < 0 && TotalMoveTime <= LastMoveTime)) {
    LastMoveTime = TotalMoveTime;
    WalkAndRunFeedbacks();
  }
}

void OutdoorLevelAndCharacterController::WalkAndRunFeedbacks() {
  // At 0.044 units a frame the seventh frame reaches 0.308 and plays; the count restarts from 0,
  // not from 0.008.
  if (lastWalkAndRunFeedbackStep < kFeedbackDistance) return;
  lastWalkAndRunFeedbackStep = 0;
  if (Settings->RunStepFeedBack) Settings->RunStepFeedBack->play();
}

int OutdoorLevelAndCharacterController::stepCount() const { return run::stepNumber(LastMoveTime); }

platform::Routine OutdoorLevelAndCharacterController::ShowTapAndHolUI(int stepCountWhenStart,
                                                                      double waitForSecond) {
  co_await platform::wait(waitForSecond);
  // A changed count means the player has already found out how to run, so the hint is not shown at
  // all.
  if (stepCount() != stepCountWhenStart) co_return;
  TapAndHoldUI->setActive(true);
  co_await platform::waitWhile(
      [this, stepCountWhenStart] { return stepCount() == stepCountWhenStart; });
  TapAndHoldUI->setActive(false);
}

// Contacts are told apart by object name alone, so renaming "Stairs" or "Arrow" in the scene
// breaks the link. Other names are ignored.
void OutdoorLevelAndCharacterController::onStudentTouched(platform::Collider& other) {
  const std::string& name = other.gameObject().name();
  if (name == "Stairs") {
    platform::Transform& student = StudentCharacter->transform();
    // Each contact lifts once, so three of them raise the student by 0.75.
    student.setPosition(student.position() + platform::Vec3(0, kStairsRise, 0));
  } else if (name == "Arrow") {
    engine().destroy(other.gameObject());
    engine().loadScene(data::kGameScene);
  }
}

void OutdoorLevelAndCharacterController::onDestroy() {
  // The reference is weak because the student can be gone before this component; then there is
  // nothing left to unsubscribe from.
  if (Character* student = subscribedTo_.get()) student->TriggerEnter.unsubscribe(triggerToken_);
}

void OutdoorLevelAndCharacterController::remapReferences(platform::ReferenceMap& map) {
  // Only the references set by the scene are mapped; onCreate finds or makes the others.
  map(pressHandler);
  map(TapAndHoldUI);
  map(MainCamera);
  map(CharacterPositionAndRotation);
  map(DoorOpenAnimator);
  map(ChoiceFeedBack);
}

}  // namespace Vantorel::Managers
