/*
 * Runs one chapter for the selected profile, from set-up to the change of scene at its end.
 * onStart loads profile and chapter, and BuildUniverse places the student, blocks and stop points.
 * Then onUpdate moves the student by automatic move, slide or hand, in that order of precedence,
 * and turns the distance into saved steps. Contacts raised by the student's Character arrive in
 * onStudentContact, which starts a slide, passes a stop point or opens its screen. The flags
 * AutoMove, Sliding, Pressed and UIOpened are shared by the frame code and by routines that wait,
 * so starting one movement must settle the one before it.
 */
#include "run/LevelAndCharacterController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/GameDataController.h"
#include "data/LevelLine.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/Localization.h"
#include "platform/ParticleEffect.h"
#include "platform/RawImage.h"
#include "platform/ReferenceMap.h"
#include "platform/ReflectionProbe.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/VirtualCamera.h"
#include "platform/Weak.h"
#include "run/Character.h"
#include "run/CorridorLayout.h"
#include "run/PressHandler.h"
#include "run/RunningNumbers.h"
#include "run/StopPointController.h"
#include "screens/BullyQuestionController.h"
#include "screens/ClassCompletedUIController.h"
#include "screens/EmojiQuestionUIController.h"
#include "screens/FireQuestionUIController.h"
#include "screens/QuestionUIController.h"
#include "screens/QuizRoundScreen.h"
#include "screens/UnlockedUIController.h"
#include "screens/YesNoQuestionUIController.h"
#include "services/AnalyticsEvents.h"

namespace Vantorel::Managers {

using Helpers::StopType;
using platform::GameObject;

namespace {

constexpr float kWalkSpeed = 2.2f;  // world units per second, by hand and automatic
constexpr float kSlideSpeed = 1;
// Values for the animator's "Speed" parameter, not for movement: walking and automatic moves cover
// the same ground per second but animate at different rates.
constexpr float kWalkAnimationSpeed = 2.2f;
constexpr float kAutoMoveAnimationSpeed = 1.76f;
constexpr float kStopAnimationSpeed = 1;
// At kSlideSpeed a full slide carries the student about 2 units, which is 4 steps.
constexpr double kSlideTime = 2;
constexpr double kHintDelay = 3;
constexpr double kStopPointDelay = 0.3;
constexpr double kOwnCameraHold = 1.5;
constexpr double kDefaultCameraHold = 0.7;
constexpr int kGhostWaitMax = 21;  // whole seconds
constexpr float kGhostX = -15;

const std::string kIdle = "Base Layer.Idle";
const std::string kWalk = "Base Layer.Walk";
const std::string kRun = "Base Layer.Run";
const std::string kBackRun = "Base Layer.BackRun";
const std::string kSlide = "Slide";

void play(platform::FeedbackPlayer* player) {
  if (player) player->play();
}

// The result stays null when no visited object has an enabled T; callers test for that.
template <class T>
T* firstActiveIn(GameObject& root) {
  T* found = nullptr;
  root.visitSubtree(false, [&](GameObject& o) {
    for (T* t : o.getComponents<T>())
      if (t->enabled()) {
        found = t;
        return false;
      }
    return true;
  });
  return found;
}

}  // namespace

// --- Set-up ------------------------------------------------------------------------------

void LevelAndCharacterController::onStart() {
  Settings = engine().findComponentWithTag<Managers::Settings>(data::kSettingsTag);
  GameDataController =
      engine().findComponentWithTag<Managers::GameDataController>(data::kGameDataTag);
  if (!Settings || !GameDataController)
    throw std::logic_error(
        "the level run needs the scene shell: a catalog tagged \"Settings\" and a store "
        "tagged \"GameData\"; build the game scene on services::createSceneShell");

  // The containers must exist before SpawnGhost and BuildUniverse run, as both put their copies
  // into them.
  QuestionContainer = &engine().create("QuestionContainer");
  EnvironmentContainer = &engine().create("EnvironmentContainer");
  GhostContainer = &engine().create("GhostContainer");

  reloadUserData();
  // Taken after the reload, and kept: the rest of the run reads and changes the profile through
  // this pointer.
  _UserProfile = GameDataController->SelectedProfile;

  SchoolLevels = Settings->levelsOf(_UserProfile->ProfileType, _UserProfile->Male);
  if (SchoolLevels.empty())
    throw std::logic_error("the " + Helpers::toString(_UserProfile->ProfileType) +
                           " line has no chapter for the " +
                           (_UserProfile->Male ? "male" : "female") +
                           " student; add one to the content pack's catalog");
  // Past the line's end the whole line was played: it starts over as every reader does.
  data::startLineOverWhenPlayed(*GameDataController, *Settings, _UserProfile);
  // The index has to lie inside SchoolLevels. With 5 chapters, endChapter leaves LevelIndex at 5
  // after the last one, and the call above deals with that before it is used here.
  _ActiveLevel = SchoolLevels[static_cast<std::size_t>(_UserProfile->LevelIndex)];

  if (const run::RunStop stop = run::runStopOf(*_UserProfile); stop != run::RunStop::None)
    openRunStopScreen(stop);

  if (!_ActiveLevel->Ghosts.empty()) startRoutine(SpawnGhost(0));
  BuildUniverse();
  logEvent("Level Started",
           services::events::levelStarted(*_UserProfile, _ActiveLevel->LevelTitle));
  // Passes the step as it stands after BuildUniverse, which may have set it back to 0; an older
  // value would make the hint believe the player had already walked.
  startRoutine(ShowTapAndHolUI(_UserProfile->ActiveStep));

  // A run saved at the chapter's last step has nothing left to reach: it ends here.
  if (_UserProfile->ActiveStep >= _ActiveLevel->totalSteps()) endChapter();
}

// Places everything from the saved step onwards: the student at that step, the full row of blocks,
// and only the stop points still ahead. The cameras are given the student last, once it exists.
void LevelAndCharacterController::BuildUniverse() {
  const Content::Chapter& chapter = *_ActiveLevel;
  ActiveChepterIcon->texture = chapter.CurrentLevelIcon;
  NextChepterIcon->texture = chapter.NextLevelIcon;

  const int total = chapter.totalSteps();
  // A saved step beyond the chapter's end starts the chapter again. One exactly at the end is left
  // alone, because onStart then ends the chapter.
  if (_UserProfile->ActiveStep > total) {
    _UserProfile->ActiveStep = 0;
    saveProfile();
  }
  const std::int32_t start = _UserProfile->ActiveStep;
  // Counts what is left, not the whole chapter: with 40 steps and a saved step of 10, the display
  // runs from 30 down to 0.
  TotalStepCountForUI = total - start;
  StepCount->text = std::to_string(TotalStepCountForUI);

  GameObject* model = Settings->GetCharacter(_UserProfile->ProfileType, _UserProfile->Male,
                                             _UserProfile->LevelIndex);
  StudentCharacter = &engine().instantiate(*model);
  const platform::Vec3 own = StudentCharacter->transform().position();
  StudentCharacter->transform().setPosition({run::stepX(start), own.y, zLine});
  StudentCharacterAnimator = StudentCharacter->getComponentInSubtree<platform::Animator>(true);
  StudentCharacterCS = StudentCharacter->getComponent<Character>();
  if (!StudentCharacterCS)
    throw std::logic_error("the student's model \"" + model->name() +
                           "\" has no Character component; give its template one");
  // Has to be set before the student's first frame, since Character::onStart looks the gang groups
  // up only when it is set.
  StudentCharacterCS->GangActive = true;
  // The handler lives in the student, not here, so it holds a weak reference and does nothing once
  // this controller is gone.
  StudentCharacterCS->TriggerEnter.subscribe(
      [self = platform::Weak<LevelAndCharacterController>(this)](platform::Collider& c) {
        if (self) self->onStudentContact(c);
      });

  const run::CorridorBlocks row = run::layOutBlocks(total, chapter.Blocks.size());
  for (const run::BlockPlacement& placement : row.blocks) {
    GameObject& block =
        engine().instantiate(*chapter.Blocks[placement.block], EnvironmentContainer);
    platform::Vec3 p = block.transform().localPosition();
    p.x = placement.x;
    block.transform().setLocalPosition(p);
  }
  platform::Vec3 camera = BaseCamera->transform().position();
  camera.x = row.baseCameraX;
  BaseCamera->transform().setPosition(camera);

  for (const run::StopPlacement& placement : run::stopPointsAhead(chapter, start)) {
    const GameObject& original = *placement.stop->Object;
    // The template's own y and z are kept as offsets, with z measured from the student's line; x
    // comes from the step alone.
    const platform::Vec3 at = original.transform().localPosition();
    GameObject& object =
        engine().instantiate(original, {run::stepX(placement.step), at.y, at.z + zLine},
                             original.transform().localRotation(), QuestionContainer);
    // Keeps a pointer into the chapter's data, so the chapter must outlive the object.
    object.addComponent<StopPointController>().StopPoint = placement.stop;
  }

  MainCamera->follow = MainCamera->lookAt = StudentCharacter;
  if (DefaultQuestionCamera)
    DefaultQuestionCamera->follow = DefaultQuestionCamera->lookAt = StudentCharacter;

  PressLock = false;
  startRoutine(WaitForEnvironmentInit());
}

// Brings in ghosts one at a time, forever, after a random wait before each. The index goes through
// the list in order and wraps, so three ghosts come as 0, 1, 2, 0. It returns only when the
// chapter has no ghosts.
platform::Routine LevelAndCharacterController::SpawnGhost(std::int32_t index) {
  for (;;) {
    co_await platform::wait(engine().random().range(0, kGhostWaitMax + 1));
    const auto& ghosts = _ActiveLevel->Ghosts;
    if (ghosts.empty()) co_return;
    // Both sides are drawn for each ghost although one is used, so each ghost takes the same
    // number of random draws whichever side it gets.
    const float nearSide = engine().random().range(0.5f, 1.5f);
    const float farSide = engine().random().range(-1.5f, -0.5f);
    GameObject& ghost =
        engine().instantiate(*ghosts[static_cast<std::size_t>(index)], GhostContainer);
    const bool near = engine().random().range(0, 2) == 0;
    const platform::Vec3 own = ghost.transform().localPosition();
    ghost.transform().setLocalPosition({kGhostX, own.y, near ? nearSide : farSide});
    index = index + 1 >= static_cast<std::int32_t>(ghosts.size()) ? 0 : index + 1;
  }
}

// Waits for the end of the frame so that the probe renders the corridor with the blocks and stop
// points already placed.
platform::Routine LevelAndCharacterController::WaitForEnvironmentInit() {
  co_await platform::endOfFrame();
  if (reflectionProbe) reflectionProbe->renderProbe();
}

GameObject* LevelAndCharacterController::FindObject(GameObject* parent, const std::string& name) {
  return parent ? parent->findInSubtree(name) : nullptr;
}

// --- Movement ----------------------------------------------------------------------------

bool LevelAndCharacterController::isMoving() const {
  if (!StudentCharacter) return false;
  if (LastMoveTime < TotalMoveTime) return true;  // steps still to count and show
  if (PressLock) return false;
  if (AutoMove || Sliding) return true;
  // Under hand control a frame is still needed to show the press area again or to apply a changed
  // press. Otherwise the student moves only while pressed with no screen open.
  return !pressHandler->gameObject().activeSelf() || pressHandler->isPressed != Pressed ||
         (Pressed && !UIOpened);
}

// TotalMoveTime and LastMoveTime hold distances in world units from where this scene started, not
// times: half a second of walking adds 1.1. The first is advanced by the movement, the second
// follows it and is what the step count and the slider are based on.
void LevelAndCharacterController::onUpdate() {
  if (!StudentCharacter) return;
  const float dt = engine().deltaTime();
  // Only the sign matters further down. A backward move makes it negative, which lets LastMoveTime
  // follow a falling total; in a frame of zero length nothing is counted.
  float counted = dt;
  if (!PressLock) {
    std::optional<float> move;
    if (AutoMove) {
      counted = MoveReverse ? -dt : dt;
      move = autoMoveFrame(counted);
    } else if (Sliding) {
      move = kSlideSpeed * dt;
    } else {
      move = handFrame(dt);
    }
    if (move) {
      TotalMoveTime += *move;
      platform::Vec3 p = StudentCharacter->transform().position();
      p.x += *move;
      StudentCharacter->transform().setPosition(p);
    }
  }
  if ((counted > 0 && LastMoveTime <= TotalMoveTime) ||
      (counted < 0 && LastMoveTime >= TotalMoveTime)) {
    LastMoveTime = TotalMoveTime;
    WalkAndRunFeedbacks();
  }
}

// Running makes the effect start once per run instead of once per frame. The press area is hidden
// for the length of the move and handFrame shows it again. The time is negative when moving
// backwards, and so is the distance returned.
float LevelAndCharacterController::autoMoveFrame(float signedTime) {
  if (!Running)
    if (auto* effect = runEffect()) effect->play();
  Running = true;
  playStudentState(MoveReverse ? kBackRun : kRun);
  if (pressHandler->gameObject().activeSelf()) pressHandler->gameObject().setActive(false);
  setStudentSpeed(kAutoMoveAnimationSpeed);
  return autoMoveRoom(kWalkSpeed * signedTime);
}

// Pressed is the press as last applied, and animations change only when the handler differs from
// it. Other methods use this: setting Pressed to false makes a finger still held down count as a
// new press on the next frame. An empty result means no movement.
std::optional<float> LevelAndCharacterController::handFrame(float dt) {
  if (!pressHandler->gameObject().activeSelf()) pressHandler->gameObject().setActive(true);
  if (pressHandler->isPressed == Pressed) {
    stopRunEffect();
  } else {
    Pressed = pressHandler->isPressed;
    // A press under an open screen is recorded but shows the idle state, so the student stands
    // until the screen closes.
    if (!Pressed || UIOpened) {
      setStudentSpeed(kStopAnimationSpeed);
      playStudentState(kIdle);
    } else {
      stopRunEffect();
      playStudentState(kWalk);
    }
  }
  if (!Pressed || UIOpened) return std::nullopt;
  setStudentSpeed(kWalkAnimationSpeed);
  return kWalkSpeed * dt;
}

void LevelAndCharacterController::stopRunEffect() {
  if (Running)
    if (auto* effect = runEffect()) effect->stop();
  Running = false;
}

// Cuts a frame's movement so that a long frame cannot carry the student past the target before the
// waiting routine notices. Without a target the move is unchanged, and on arrival the room is 0.
float LevelAndCharacterController::autoMoveRoom(float move) const {
  if (!autoMoveTarget_) return move;
  // The middle of the target step, as distance from where this scene started.
  const int targetNumber = lastWalkAndRunStep + (*autoMoveTarget_ - _UserProfile->ActiveStep);
  const float room = run::stepX(targetNumber) - TotalMoveTime;
  return move >= 0 ? std::max(0.0f, std::min(move, room)) : std::min(0.0f, std::max(move, room));
}

// Updates the slider on each call, but plays feedback, counts and saves only when the rounded step
// number changes.
void LevelAndCharacterController::WalkAndRunFeedbacks() {
  const int number = run::stepNumber(LastMoveTime);
  // Twice the distance is the number of steps, so 5 units out of 40 steps gives 5 / 40 * 2 = 0.25.
  // A run with no steps left shows a full slider.
  ProgressSlider->setValue(TotalStepCountForUI > 0 ? LastMoveTime / TotalStepCountForUI * 2 : 1);
  if (number == lastWalkAndRunStep) return;
  play(Settings->WalkStepFeedBack);
  StepCount->text = std::to_string(TotalStepCountForUI - number);
  // Every step crossed counts, however long the frame was.
  const int crossed = number - lastWalkAndRunStep;
  lastWalkAndRunStep = number;
  play(Settings->StepCountFeedback);
  // Going from number 3 to 5 adds 2; going backwards crossed is negative, and the saved step stops
  // at 0. Saving at each change lets a later run resume here.
  _UserProfile->ActiveStep = std::max(0, _UserProfile->ActiveStep + crossed);
  saveProfile();
}

platform::Routine LevelAndCharacterController::ShowTapAndHolUI(std::int32_t stepCountWhenStart) {
  co_await platform::wait(kHintDelay);
  // The saved step against the saved step, so a resumed player who stands still gets the hint.
  const auto standingStill = [this, stepCountWhenStart] {
    return _UserProfile->ActiveStep == stepCountWhenStart && !UIOpened;
  };
  // A player who has walked or met a screen within the first three seconds does not get the hint;
  // otherwise it stays until one of the two happens.
  if (!standingStill()) co_return;
  TapAndHoldUI->setActive(true);
  co_await platform::waitWhile(standingStill);
  TapAndHoldUI->setActive(false);
}

// Starts an automatic move and waits until the saved step reaches the target, which is not allowed
// below 0. From step 4 a move of -10 therefore ends at 0.
platform::Routine LevelAndCharacterController::WaitForAutoMoveCharacter(std::int32_t move,
                                                                        Helpers::MoveType) {
  // Each move takes its own number. When a second move begins, the first routine sees a different
  // number, wakes and ends without stopping its successor.
  const std::uint64_t generation = ++autoMoveGeneration_;
  MoveReverse = move < 0;
  AutoMove = true;
  const std::int32_t target = std::max(0, _UserProfile->ActiveStep + move);
  autoMoveTarget_ = target;
  const bool backwards = MoveReverse;
  co_await platform::waitUntil([this, generation, target, backwards] {
    if (generation != autoMoveGeneration_) return true;
    const std::int32_t step = _UserProfile->ActiveStep;
    return backwards ? step <= target : step >= target;
  });
  if (generation == autoMoveGeneration_) StopAutoMoveCharacter();
}

void LevelAndCharacterController::startAutoMove(std::int32_t move, Helpers::MoveType moveType) {
  startRoutine(WaitForAutoMoveCharacter(move, moveType));
}

// Raising the generation also releases a routine still waiting on this move. Pressed is set to
// true so that, with no finger down, the next hand frame sees a change and plays idle instead of
// leaving the run state on.
void LevelAndCharacterController::StopAutoMoveCharacter() {
  ++autoMoveGeneration_;
  autoMoveTarget_.reset();
  AutoMove = false;
  MoveReverse = false;
  Pressed = true;
}

platform::Routine LevelAndCharacterController::WaitForSliding() {
  playStudentState(kSlide);
  play(Settings->SlidingFeedBack);
  co_await platform::wait(kSlideTime);
  Sliding = false;
  // Makes a finger held through the slide count as a new press, so that the walk state replaces
  // the slide.
  Pressed = false;
}

void LevelAndCharacterController::startSlide() {
  // Ends a slide still in progress first, since its timer would otherwise cut the new one short.
  endSlide();
  AutoMove = false;
  Sliding = true;
  slideRoutine_ = startRoutine(WaitForSliding());
}

// Cancels the waiting routine and leaves the same flags as a slide that ran its full time; does
// nothing when none is running.
void LevelAndCharacterController::endSlide() {
  if (!Sliding) return;
  stopRoutine(slideRoutine_);
  Sliding = false;
  Pressed = false;
}

// Skips a state that is already playing, so frame code can call this repeatedly. LastAnimation is
// how the state reaches Character, which repeats it on the carried teddy bear.
void LevelAndCharacterController::playStudentState(const std::string& state) {
  if (!StudentCharacterAnimator || StudentCharacterAnimator->currentState() == state) return;
  StudentCharacterAnimator->play(state);
  StudentCharacterCS->LastAnimation = state;
}

void LevelAndCharacterController::setStudentSpeed(float speed) {
  if (StudentCharacterAnimator) StudentCharacterAnimator->setFloat("Speed", speed);
}

platform::ParticleEffect* LevelAndCharacterController::runEffect() const {
  GameObject* effect = StudentCharacter->findChild("RunEffect");
  return effect ? effect->getComponent<platform::ParticleEffect>() : nullptr;
}

// --- Stop points -------------------------------------------------------------------------

void LevelAndCharacterController::onStudentContact(platform::Collider& collider) {
  // While a screen is open the player's own walking meets nothing under it; an automatic
  // move still passes what it reaches.
  if (UIOpened && !AutoMove) return;
  GameObject& touched = collider.gameObject();
  if (touched.name() == "Water") {
    // Water starts a slide only under the player's own movement; automatic moves cross it
    // unchanged. Touching water while sliding starts the slide's time again.
    if (!AutoMove && !MoveReverse) startSlide();
    return;
  }
  GameObject* object = &touched;
  // The collider may sit on the stop point's object or on a direct child of it, so the search goes
  // up one level and no further.
  auto* spc = object->getComponent<StopPointController>();
  if (!spc && touched.parent()) {
    object = touched.parent();
    spc = object->getComponent<StopPointController>();
  }
  if (!spc) return;
  if (spc->enabled())
    if (auto* effect = firstActiveIn<platform::ParticleEffect>(*object)) effect->play();
  if (!spc->StopPoint) return;
  GameObject* model = FindObject(&touched, "Model");

  // An automatic move deals with the stop point in passing and returns, without the camera change
  // or the disabling done for a walking player.
  if (AutoMove) {
    play(Settings->ImpactObjectFeedBack);
    ActivePoint = spc->StopPoint;
    HittingObjectWhenAutoMove(spc, model);
    return;
  }
  if (!spc->enabled()) return;
  play(Settings->ImpactObjectFeedBack);
  // With a screen open and Pressed cleared, a finger still held down is seen as a change on the
  // next hand frame, which stops the student in the idle state.
  Pressed = false;
  UIOpened = true;
  ActivePoint = spc->StopPoint;
  ActivePointObject = object;
  // Handled from the first contact: a second collider of the same object opens nothing.
  spc->setEnabled(false);
  // A slide moves the student whether or not a screen is open, so it has to end here or it would
  // carry on underneath.
  endSlide();
  startRoutine(HittingObject(model));
}

// Leaves time for the impact, hides the model, then raises a camera one above the main one and
// holds before the screen opens. A stop point with its own camera takes 0.3 + 1.5 = 1.8 seconds in
// all, the default camera 1.0. With neither, the screen opens after 0.3.
platform::Routine LevelAndCharacterController::HittingObject(GameObject* stopPointModel) {
  co_await platform::wait(kStopPointDelay);
  if (stopPointModel) stopPointModel->setActive(false);
  if (auto* own = ActivePointObject ? firstActiveIn<platform::VirtualCamera>(*ActivePointObject)
                                    : nullptr) {
    own->setPriority(MainCamera->priority() + 1);
    co_await platform::wait(kOwnCameraHold);
  } else if (DefaultQuestionCamera) {
    DefaultQuestionCamera->setPriority(MainCamera->priority() + 1);
    co_await platform::wait(kDefaultCameraHold);
  }
  openActivePoint();
}

// Picks the screen for the active stop point and fills its fields before activating it, so the
// data is in place when the screen is shown. ActivePoint must be set.
void LevelAndCharacterController::openActivePoint() {
  const Content::StopPoint& stop = *ActivePoint;
  const auto title = [&] { return engine().localization().text(stop.QuestionTitle); };
  switch (stop.StopType) {
    case StopType::Question: {
      // Questions without an image use the compact screen, and its Image field is then left
      // untouched.
      GameObject* screen = stop.Image.empty() ? CompactQuestionUI : QuestionUI;
      auto* ui = screen->getComponent<QuestionUIController>();
      ui->QuestionTitle = title();
      ui->qOrder = GetQuestionOrder();
      ui->Options = stop.Options;
      if (!stop.Image.empty()) ui->Image = stop.Image;
      screen->setActive(true);
      break;
    }
    case StopType::FireQuestion:
      FireQuestionUI->getComponent<FireQuestionUIController>()->Options = stop.Options;
      FireQuestionUI->setActive(true);
      break;
    case StopType::Chance:
      ChanceCardUI->setActive(true);
      break;
    case StopType::SchoolClassCompleted: {
      const int number = classNumber();
      logEvent("Class Completed", services::events::classCompleted(*_UserProfile, number));
      auto* ui = ClassCompletedUI->getComponent<ClassCompletedUIController>();
      ui->ClassIndex = number;
      // Hands the screen a way back to this run, which has to be set again whenever the screen is
      // opened.
      ui->LevelAndCharacterController = this;
      ClassCompletedUI->setActive(true);
      break;
    }
    case StopType::ChapterCompleted:
      endChapter();
      break;
    case StopType::EmojiQuestion:
    case StopType::FindTheDifferent: {
      GameObject* screen =
          stop.StopType == StopType::EmojiQuestion ? EmojiQuestionUI : FindTheDifferentUI;
      auto* ui = screen->getComponent<EmojiQuestionUIController>();
      ui->QuestionTitle = title();
      ui->Options = stop.Options;
      ui->Image = stop.Image;
      screen->setActive(true);
      break;
    }
    case StopType::YesNoQuestion: {
      auto* ui = YesNoQuestionUI->getComponent<YesNoQuestionUIController>();
      ui->QuestionTitle = title();
      ui->Options = stop.Options;
      ui->Image = stop.Image;
      YesNoQuestionUI->setActive(true);
      break;
    }
    case StopType::GainCharacterItem: {
      auto* ui = UnlockedUI->getComponent<UnlockedUIController>();
      ui->LevelAndCharacterController = this;
      ui->CharacterItem = stop.CharacterItem;
      UnlockedUI->setActive(true);
      break;
    }
    case StopType::SkipByQuestion:
    case StopType::WhereIsQuestion: {
      GameObject* screen =
          stop.StopType == StopType::SkipByQuestion ? SkipByQuestionUI : WhereIsQuestionUI;
      auto* ui = screen->getComponent<QuizRoundScreen>();
      ui->Title = title();
      ui->qOrder = GetQuestionOrder();
      ui->Questions = stop.SkipByQuestions;
      screen->setActive(true);
      break;
    }
    case StopType::BullyQuestion: {
      auto* ui = BullyQuestionUI->getComponent<BullyQuestionController>();
      ui->LevelAndCharacterController = this;
      ui->CharacterItem = stop.CharacterItem;
      BullyQuestionUI->setActive(true);
      break;
    }
  }
}

// Handles a stop point reached during an automatic move. Questions are logged as passed and may be
// scored with their best forward option; other kinds count only on a forward move, and only while
// still enabled.
void LevelAndCharacterController::HittingObjectWhenAutoMove(StopPointController* spc,
                                                            GameObject* stopPointModel) {
  const Content::StopPoint& stop = *ActivePoint;
  const auto markHandled = [&] {
    spc->setEnabled(false);
    if (stopPointModel) stopPointModel->setActive(false);
  };
  if (Helpers::isQuestionKind(stop.StopType)) {
    logEvent("Question Answered", services::events::questionPassed(
                                      *_UserProfile, GetQuestionOrder(), stop.QuestionTitle));
    // Disabled means already handled, by hand or in passing. On a forward move markHandled
    // follows, so a second collider of the same object brings no second score.
    if (spc->enabled())
      if (const Models::Option* best = run::bestForwardOption(stop.Options);
          best && !best->Scores.empty()) {
        run::applyPassScores(*_UserProfile, *best);
        saveProfile();
        play(Settings->GoodChoiceFeedBack);
      }
    // A backward move leaves the stop point as it was, so one that is still enabled can be met
    // again on the way forward.
    if (!MoveReverse) markHandled();
    return;
  }
  if (MoveReverse || !spc->enabled()) return;
  // Comes before the switch so that a further contact with the same object finds it disabled.
  markHandled();
  switch (stop.StopType) {
    case StopType::SchoolClassCompleted:
      logEvent("Class Completed", services::events::classCompleted(*_UserProfile, classNumber()));
      break;
    case StopType::GainCharacterItem: {
      auto* ui = UnlockedUI->getComponent<UnlockedUIController>();
      ui->LevelAndCharacterController = this;
      ui->CharacterItem = stop.CharacterItem;
      UnlockedUI->setActive(true);
      // The screen is open while the move carries on; the player walks again once it closes.
      UIOpened = true;
      break;
    }
    case StopType::ChapterCompleted:
      endChapter();
      break;
    // Kinds not listed are merely hidden and disabled as the student passes; no screen opens for
    // them.
    default:
      break;
  }
}

// Advances the profile and saves it before the scene changes, so the next run begins at step 0 of
// the next chapter. An automatic move is stopped first. The raised index may lie past the last
// chapter, which onStart handles when a run begins.
void LevelAndCharacterController::endChapter() {
  if (AutoMove) StopAutoMoveCharacter();
  play(Settings->ChapterCompletedFeedBack);
  _UserProfile->LevelIndex += 1;
  _UserProfile->ActiveStep = 0;
  saveProfile();
  engine().loadScene(data::kHappyEndingScene);
}

// Counts the class ends within this chapter, while GetQuestionOrder numbers questions using the
// list of the line's chapters.
int LevelAndCharacterController::classNumber() const {
  return run::numberInChapter(*_ActiveLevel, ActivePoint, run::isClassEnd);
}

std::int32_t LevelAndCharacterController::GetQuestionOrder() const {
  return run::runningNumber(SchoolLevels, _UserProfile->LevelIndex, ActivePoint,
                            Helpers::isQuestionKind);
}

// Returns the first shown screen in this fixed order, or null. The result panels stand last, so a
// question screen shown together with one is the one returned.
GameObject* LevelAndCharacterController::shownScreen() const {
  for (GameObject* screen :
       {QuestionUI, CompactQuestionUI, FireQuestionUI, EmojiQuestionUI, YesNoQuestionUI,
        ChanceCardUI, UnlockedUI, ClassCompletedUI, RecoverUI, DetentionOverUI, SkipByQuestionUI,
        WhereIsQuestionUI, FindTheDifferentUI, BullyQuestionUI, DetentionAlertUI,
        PersonalityUnlockedUI, BadChoiceUI, GoodChoiceUI})
    if (screen && screen->activeInHierarchy()) return screen;
  return nullptr;
}

// Covers the references set when the scene is built. Those made or found during the run, such as
// the student, the containers and the active stop point's object, are not passed to the map.
void LevelAndCharacterController::remapReferences(platform::ReferenceMap& map) {
  for (GameObject** object : {&QuestionUI,
                              &CompactQuestionUI,
                              &FireQuestionUI,
                              &EmojiQuestionUI,
                              &YesNoQuestionUI,
                              &ChanceCardUI,
                              &UnlockedUI,
                              &BadChoiceUI,
                              &GoodChoiceUI,
                              &TapAndHoldUI,
                              &ClassCompletedUI,
                              &RecoverUI,
                              &DetentionOverUI,
                              &SkipByQuestionUI,
                              &WhereIsQuestionUI,
                              &FindTheDifferentUI,
                              &BullyQuestionUI,
                              &DetentionAlertUI,
                              &PersonalityUnlockedUI,
                              &WingsForKindness,
                              &CrownForDiligence,
                              &GangForMaleSociabilty,
                              &GangForFemaleSociabilty,
                              &BaseCamera})
    map(*object);
  map(reflectionProbe);
  map(ProgressSlider);
  map(ActiveChepterIcon);
  map(NextChepterIcon);
  map(pressHandler);
  map(StepCount);
  map(MainCamera);
  map(DefaultQuestionCamera);
}

}  // namespace Vantorel::Managers
