// The rule book of the level run: what each screen's answer does to the scores, the money,
// the items, the awards and the student's position.
#include <cstdlib>

#include "data/GameDataController.h"
#include "data/Settings.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/Localization.h"
#include "platform/ParticleEffect.h"
#include "platform/RawImage.h"
#include "platform/Text.h"
#include "platform/VirtualCamera.h"
#include "platform/Weak.h"
#include "run/LevelAndCharacterController.h"
#include "run/RunningNumbers.h"
#include "screens/DetentionAlertUIController.h"
#include "screens/DetentionOverUIController.h"
#include "screens/PersonalityUnlockedUIController.h"
#include "screens/RecoverUIController.h"
#include "screens/UnlockedUIController.h"
#include "services/AnalyticsEvents.h"

namespace Vantorel::Managers {

using Helpers::CharacterMood;
using Helpers::PersonalityType;
using platform::GameObject;

namespace {

constexpr double kResultPanelTime = 1;
constexpr double kChanceCardDelay = 0.2;
// Longer than kResultPanelTime on purpose: both waits begin together when a result panel opens, so
// the panel closes at 1 and the mood effect follows at 1.1, no longer covered by it.
constexpr double kMoodDelay = 1.1;
constexpr double kFireTime = 3;
constexpr int kCameraRaise = 2;

// Lookup keys for the localization tables, not the text shown; an edit here must be matched there.
const char* const kForwardSentence = "Question Result 2 - direction";
const char* const kBackSentence = "Question Result 1 - direction";

// A null player is accepted and simply stays silent, so callers pass the Settings fields
// unchecked.
void play(platform::FeedbackPlayer* player) {
  if (player) player->play();
}

// Tests the object's own flag, while isShown also needs its parents active: a screen under a
// hidden parent is not shown, yet can still be switched off here.
void hide(GameObject* object) {
  if (object && object->activeSelf()) object->setActive(false);
}

bool isShown(const GameObject* object) { return object && object->activeInHierarchy(); }

platform::Text* firstText(GameObject* object) {
  return object ? object->getComponentInSubtree<platform::Text>(true) : nullptr;
}

// std::to_string already writes the minus, so only positive values need a sign: 3 gives "+3", -2
// gives "-2", 0 gives "0".
std::string signedNumber(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

}  // namespace

// --- Questions ---------------------------------------------------------------------------

void LevelAndCharacterController::SetQuestionAnswer(const Models::Option& questionOption,
                                                    GameObject* uiForSetPassive) {
  const std::int32_t order = GetQuestionOrder();
  logEvent("Question Answered",
           services::events::questionAnswered(*_UserProfile, order,
                                              ActivePoint ? ActivePoint->QuestionTitle : ""));
  if (uiForSetPassive) uiForSetPassive->setActive(false);
  // When the alert opens, no score has changed and nothing has moved yet. The alert gets the
  // option and the order, and the answer runs only once WaitForFeedbackQuestionUI is called.
  if (run::opensDetentionAlert(*_UserProfile, questionOption)) {
    DetentionAlertUI->setActive(true);
    auto* alert = DetentionAlertUI->getComponent<DetentionAlertUIController>();
    alert->LevelAndCharacterController = this;
    alert->QuestionOption = questionOption;
    alert->qOrder = order;
    return;
  }
  startRoutine(WaitForFeedbackQuestionUI(questionOption.Move, questionOption, false));
}

// Finishes at once, having only started answerSequence: waiting for this routine does not wait for
// the answer.
platform::Routine LevelAndCharacterController::WaitForFeedbackQuestionUI(
    std::int32_t move, Models::Option questionOption, bool ignorePunishment) {
  startRoutine(answerSequence(move, std::move(questionOption), ignorePunishment));
  co_return;
}

// Scores, save, panel or stop screen, then the move. The move parameter picks the panel and the
// fire case, while the student travels option.Move; with move 0 no panel opens, but option.Move is
// still carried out.
platform::Routine LevelAndCharacterController::answerSequence(std::int32_t move,
                                                              Models::Option option,
                                                              bool ignorePunishment) {
  reloadUserData();
  handCameraBack();
  // Must come before the run stop check, which reads the scores changed here. The returned list
  // holds what was really applied, which can be less than option.Scores.
  const std::vector<run::ScoreChange> applied =
      run::applyAnswerScores(*_UserProfile, option, ignorePunishment);
  // Saved before the first wait, so scores survive if the game is closed while a panel or stop
  // screen is up.
  saveProfile();

  // A run stop takes precedence over the result panel: the player sees one or the other.
  if (const run::RunStop stop = run::runStopOf(*_UserProfile); stop != run::RunStop::None) {
    hideResultPanels(true);
    openRunStopScreen(stop);
    // ContinueGame hides both screens, which ends this wait; the rest of the answer, including its
    // move, then goes on.
    co_await platform::waitWhile([this] { return isShown(RecoverUI) || isShown(DetentionOverUI); });
  } else if (move != 0) {
    showResultPanel(move, applied);
    co_await platform::wait(kResultPanelTime);
  }

  hideResultPanels(true);
  UIOpened = false;
  // Only a forward answer puts the fire out. It leaves the move to WaitForFireFighting and skips
  // the change feedbacks; an answer of 0 or less goes on like any other question.
  if (ActivePoint && ActivePoint->StopType == Helpers::StopType::FireQuestion && move >= 1) {
    // UIOpened is already false here, so this lock is what keeps the student in place until the
    // fire is out.
    PressLock = true;
    startRoutine(WaitForFireFighting(option));
    co_return;
  }
  playChangeFeedbacks(option);
  if (option.Move != 0) startAutoMove(option.Move, option.MoveType);
}

// Fills the panel while it is still hidden and then shows it. The sentence carries the direction,
// so its number is unsigned: move -3 gives the back sentence with 3. Only the first applied change
// is displayed, even if there are several. Missing child objects are skipped.
void LevelAndCharacterController::showResultPanel(std::int32_t move,
                                                  const std::vector<run::ScoreChange>& applied) {
  const bool forward = move >= 1;
  play(forward ? Settings->GoodChoiceFeedBack : Settings->BadChoiceFeedBack);
  GameObject* panel = forward ? GoodChoiceUI : BadChoiceUI;
  if (GameObject* frame = panel->findChild("Panel"))
    if (platform::Text* sentence = firstText(frame->findChild("Bottom")))
      sentence->text = engine().localization().textWithNumber(
          forward ? kForwardSentence : kBackSentence, std::abs(move));
  if (GameObject* personality = panel->findChild("Personality")) {
    // The change that reached the profile: none when every change was waived or dropped.
    personality->setActive(!applied.empty());
    if (!applied.empty()) {
      if (platform::Text* steps = firstText(personality->findChild("Steps")))
        steps->text = signedNumber(applied.front().amount);
      if (GameObject* icon = personality->findChild("Icon"))
        if (auto* image = icon->getComponent<platform::RawImage>())
          image->texture = iconOf(applied.front().type);
    }
  }
  panel->setActive(true);
  startRoutine(WaitForMoodFeedback(forward ? CharacterMood::Happy : CharacterMood::Angry));
}

// Plays one feedback per change, whatever its amount or sign. Punishment has none.
void LevelAndCharacterController::playChangeFeedbacks(const Models::Option& option) {
  for (const auto& change : option.Scores) switch (change.PersonalityType) {
      case PersonalityType::Diligence:
        play(Settings->DilinganceChangeFeedBack);
        break;
      case PersonalityType::Kindness:
        play(Settings->KindnessChangeFeedBack);
        break;
      case PersonalityType::Sociability:
        play(Settings->SociabilityChangeFeedBack);
        break;
      case PersonalityType::Punishment:
        break;
    }
}

platform::Routine LevelAndCharacterController::WaitForFireFighting(Models::Option questionOption) {
  // Held weakly because the object may be destroyed by something else during the wait;
  // ActivePointObject may also have changed by then.
  const platform::Weak<GameObject> fire = ActivePointObject;
  if (GameObject* water = fire ? fire->findChild("Water") : nullptr)
    if (auto* effect = water->getComponent<platform::ParticleEffect>()) effect->play();
  co_await platform::wait(kFireTime);
  if (fire) engine().destroy(*fire.get());
  if (ActivePointObject == fire.get()) ActivePointObject = nullptr;
  // Releases the lock taken in answerSequence. An early exit added above this line would leave the
  // student locked.
  PressLock = false;
  startAutoMove(questionOption.Move, questionOption.MoveType);
}

platform::Routine LevelAndCharacterController::WaitForMoodFeedback(CharacterMood mood) {
  co_await platform::wait(kMoodDelay);
  // Looked up after the delay, so the effect plays on the student present at that moment. Without
  // a student or the matching child nothing plays.
  GameObject* moods = StudentCharacter ? StudentCharacter->findChild("Mood") : nullptr;
  if (GameObject* effect =
          moods ? moods->findChild(mood == CharacterMood::Happy ? "Happy" : "Angry") : nullptr)
    if (auto* particles = effect->getComponent<platform::ParticleEffect>()) particles->play();
}

// --- Chance cards, items, class ends -----------------------------------------------------

void LevelAndCharacterController::SetChanceCardAnswer(
    std::optional<Models::ChanceCard> chanceCard) {
  const int number =
      run::runningNumber(SchoolLevels, _UserProfile->LevelIndex, ActivePoint, run::isChanceCard);
  logEvent("Chance Card Choosed", services::events::chanceCardChosen(*_UserProfile, number));
  startRoutine(WaitForFeedbackChanceUI(chanceCard));
}

platform::Routine LevelAndCharacterController::WaitForFeedbackChanceUI(
    std::optional<Models::ChanceCard> chanceCard) {
  reloadUserData();
  handCameraBack();
  co_await platform::wait(kChanceCardDelay);
  // The detention alert belongs to questions, so it is left alone here.
  hideResultPanels(false);
  UIOpened = false;
  // No card, or a card worth 0, only closes the screen: no move, mood or money.
  if (!chanceCard || chanceCard->Value == 0) co_return;
  // Value is a magnitude and the type gives the direction: 3 on GoBack walks -3 steps, 3 on
  // GoForward runs 3 steps, 3 on ClaimMoney adds 3 to MoneyAmount.
  switch (chanceCard->Type) {
    case Helpers::ChanceCardType::GoBack:
      startRoutine(WaitForMoodFeedback(CharacterMood::Angry));
      startAutoMove(-chanceCard->Value, Helpers::MoveType::Walk);
      break;
    case Helpers::ChanceCardType::GoForward:
      startRoutine(WaitForMoodFeedback(CharacterMood::Happy));
      startAutoMove(chanceCard->Value, Helpers::MoveType::Run);
      break;
    case Helpers::ChanceCardType::ClaimMoney:
      startRoutine(WaitForMoodFeedback(CharacterMood::Happy));
      _UserData->MoneyAmount += chanceCard->Value;
      // Keeps the object SaveGame returns, so later changes go to that one.
      _UserData = GameDataController->SaveGame(_UserData);
      break;
  }
}

// The item is read from the screen itself, so it must be set there beforehand. A gained answer
// without an item still gets the happy reaction, but nothing is stored or saved.
void LevelAndCharacterController::SetUnlockedAnswer(bool gained) {
  const Content::CharacterItem* item =
      UnlockedUI->getComponent<UnlockedUIController>()->CharacterItem;
  if (gained) {
    if (item) {
      // The list is optional in the profile and has to exist before the first item is added.
      if (!_UserProfile->CharacterItems) _UserProfile->CharacterItems.emplace();
      _UserProfile->CharacterItems->push_back(item->ItemUniqName);
      saveProfile();
    }
    startRoutine(WaitForMoodFeedback(CharacterMood::Happy));
    play(Settings->GoodChoiceFeedBack);
  } else {
    startRoutine(WaitForMoodFeedback(CharacterMood::Angry));
    play(Settings->BadChoiceFeedBack);
  }
  UnlockedUI->setActive(false);
  handCameraBack();
  UIOpened = false;
}

void LevelAndCharacterController::ClassCompletedContinue(bool gained) {
  if (!_UserProfile->PersonlityAwards) _UserProfile->PersonlityAwards.emplace();
  // The thresholds go by position: diligence, kindness, sociability.
  const auto award =
      run::awardDue(*_UserProfile, {Settings->DiligenceRewardPoint, Settings->KindnessRewardPoint,
                                    Settings->SociabiltyRewardPoint});
  // Without an award the run resumes at once. With one, UIOpened is left untouched and gained goes
  // unused; the award screen holds this controller, and ContinueGame is what closes it.
  if (!award) {
    ContinueGame(gained, 0);
    return;
  }
  auto* ui = PersonalityUnlockedUI->getComponent<PersonalityUnlockedUIController>();
  // The fields are filled before the screen is activated, so they are in place when it appears.
  ui->LevelAndCharacterController = this;
  ui->PersonalityType = *award;
  switch (*award) {
    case PersonalityType::Diligence:
      ui->AwardContainer = CrownForDiligence;
      break;
    case PersonalityType::Kindness:
      ui->AwardContainer = WingsForKindness;
      break;
    default:
      ui->AwardContainer = _UserProfile->Male ? GangForMaleSociabilty : GangForFemaleSociabilty;
      break;
  }
  PersonalityUnlockedUI->setActive(true);
  hide(ClassCompletedUI);
}

// Common way out of the screens that pause the run. An empty gained only closes them; otherwise it
// gives the mood, the sound and the direction: move 2 runs 2 steps forward when true and 2 back
// when false. A move of 0 or less starts no movement.
void LevelAndCharacterController::ContinueGame(std::optional<bool> gained, std::int32_t move) {
  reloadUserData();
  if (gained) {
    if (move > 0) startAutoMove(*gained ? move : -move, Helpers::MoveType::Run);
    startRoutine(WaitForMoodFeedback(*gained ? CharacterMood::Happy : CharacterMood::Angry));
    play(*gained ? Settings->GoodChoiceFeedBack : Settings->BadChoiceFeedBack);
  }
  for (GameObject* screen : {ClassCompletedUI, PersonalityUnlockedUI, RecoverUI, DetentionOverUI,
                             SkipByQuestionUI, WhereIsQuestionUI})
    hide(screen);
  // Checked before hiding, because the "Turn" animation is meant only for a stop point whose bully
  // screen was open.
  if (isShown(BullyQuestionUI)) {
    hide(BullyQuestionUI);
    if (ActivePointObject)
      for (auto* animator : ActivePointObject->getComponentsInSubtree<platform::Animator>(false))
        if (animator->enabled()) animator->play("Turn");
  }
  handCameraBack();
  UIOpened = false;
}

// --- Shared steps ------------------------------------------------------------------------

void LevelAndCharacterController::openRunStopScreen(run::RunStop stop) {
  // Keeps contacts from opening another stop point while this screen is up; ContinueGame and the
  // end of answerSequence clear it.
  UIOpened = true;
  if (stop == run::RunStop::DetentionOver) {
    DetentionOverUI->setActive(true);
    DetentionOverUI->getComponent<DetentionOverUIController>()->LevelAndCharacterController = this;
  } else {
    RecoverUI->setActive(true);
    RecoverUI->getComponent<RecoverUIController>()->LevelAndCharacterController = this;
  }
}

void LevelAndCharacterController::hideResultPanels(bool withDetentionAlert) {
  hide(BadChoiceUI);
  hide(GoodChoiceUI);
  hide(ChanceCardUI);
  if (withDetentionAlert) hide(DetentionAlertUI);
}

// Raises the priority from its current value and never lowers it, so calls add up: 10 becomes 12,
// then 14.
void LevelAndCharacterController::handCameraBack() {
  MainCamera->setPriority(MainCamera->priority() + kCameraRaise);
}

// The returned profile replaces the held one, so a reference taken from _UserProfile before the
// call should not be used after it.
void LevelAndCharacterController::saveProfile() {
  _UserProfile = GameDataController->SetUserProfile(_UserProfile);
}

void LevelAndCharacterController::reloadUserData() { _UserData = GameDataController->LoadGame(); }

const platform::Picture& LevelAndCharacterController::iconOf(PersonalityType type) const {
  switch (type) {
    case PersonalityType::Diligence:
      return DiligenceTexture;
    case PersonalityType::Kindness:
      return KindnessTexture;
    case PersonalityType::Sociability:
      return SociabilityTexture;
    case PersonalityType::Punishment:
      break;
  }
  // Serves Punishment and also any value outside the enum, so a valid picture is returned in every
  // case.
  return PunishmentTexture;
}

void LevelAndCharacterController::logEvent(const std::string& name,
                                           const platform::EventParams& params) {
  services::logEvent(engine(), name, params);
}

}  // namespace Vantorel::Managers
