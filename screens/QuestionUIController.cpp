/*
 * Builds a question's answer buttons from its options, takes one answer, shows the made-up
 * statistics and passes the chosen option on to the level run. Each opening copies the buttons
 * anew from a sample, and closing destroys them. A press goes straight to answerWith or, for an
 * option that takes an advert, through the offer and then there. answered_ lets only the first
 * answer of an opening through. QuestionTitle, Image and Options must be set before the screen is
 * shown, since onEnable reads them.
 */
#include "screens/QuestionUIController.h"

#include <algorithm>
#include <stdexcept>

#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/RectTransform.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "platform/Weak.h"
#include "screens/AnswerButtons.h"
#include "screens/LevelRun.h"
#include "screens/ScreenEffects.h"
#include "services/RewardDescriptions.h"

namespace Vantorel::Managers {

using platform::GameObject;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Models::Option;

namespace {

constexpr double kRevealSeconds = 0.8;

// The answer's part of all the made-up answers; nobody at all gives every bar nothing.
float shareOf(std::int32_t count, std::int64_t total) {
  if (total <= 0) return 0;
  return std::clamp(static_cast<float>(count) / static_cast<float>(total), 0.0f, 1.0f);
}

}  // namespace

void QuestionUIController::onEnable() {
  rewardedOffer_.renew(*this);
  answered_ = false;
  screens::playOpeningPunch(*PanelForPunch);
  // Without a level run the screen still shows, but presses do nothing, as showAdvertFor and
  // answerWith return at once.
  LevelAndCharacterController = engine().findComponentWithTag<LevelRun>(screens::kGameManagerTag);
  Settings = engine().findComponentWithTag<Managers::Settings>(data::kSettingsTag);
  // Runs only while no sample is set: the first original becomes the sample, and all originals are
  // hidden until an answer needs them.
  if (!OptionSample && !OriginalOptions.empty()) {
    OptionSample = OriginalOptions.front();
    for (GameObject* original : OriginalOptions) original->setActive(false);
  }

  TitleText->text = QuestionTitle;
  if (ImageSlot && !Image.empty()) ImageSlot->picture = Image;

  // 64 bits wide, so that adding up the 32-bit counts does not overflow.
  std::int64_t total = 0;
  for (const Option& option : Options) total += option.FakeAnswerCount;

  // The first option with scores decides the badge, and only its first score counts; if no option
  // has scores, the badge is hidden.
  const auto scored = std::find_if(Options.begin(), Options.end(),
                                   [](const Option& o) { return !o.Scores.empty(); });
  if (PersonalityBadge) PersonalityBadge->setActive(scored != Options.end());
  if (scored != Options.end()) {
    switch (scored->Scores.front().PersonalityType) {
      case PersonalityType::Diligence:
        PersonalityTypeSlot->picture = DiligenceTexture;
        break;
      case PersonalityType::Kindness:
        PersonalityTypeSlot->picture = KindnessTexture;
        break;
      case PersonalityType::Sociability:
        PersonalityTypeSlot->picture = SociabilityTexture;
        break;
      case PersonalityType::Punishment:
        PersonalityTypeSlot->picture = PunishmentTexture;
        break;
    }
  }

  // A question without options may open without a sample.
  if (!Options.empty() && !OptionSample)
    throw std::logic_error("the question screen " + gameObject().path() +
                           " has no answer to copy: its layout must set OriginalOptions");
  for (std::size_t i = 0; i < Options.size(); ++i) buildAnswer(i, total);
}

void QuestionUIController::buildAnswer(std::size_t index, std::int64_t total) {
  const Option& option = Options[index];
  GameObject& answer = screens::copyAnswer(*OptionSample, *OptionContainer, OriginalOptions, index);
  screens::answerPart(answer, "AnswerTex").getComponent<platform::Text>()->text =
      engine().localization().text(option.Title);
  GameObject& stats = screens::answerPart(answer, "Stats");
  stats.getComponent<platform::Text>()->text = std::to_string(option.FakeAnswerCount) + "k";
  GameObject& fill = screens::answerPart(answer, "Fill");
  auto& bar = *fill.getComponent<platform::RectTransform>();
  // The left edge stays put and the right edge is drawn in by the missing share: with a width of
  // 200 and 30 of 120 answers the share is 0.25, offsetMax.x is -150 and a bar 50 long is left.
  bar.offsetMin.x = 0;
  bar.offsetMax.x =
      -(optionCorrectWidth - optionCorrectWidth * shareOf(option.FakeAnswerCount, total));
  stats.setActive(false);
  fill.setActive(false);
  screens::answerPart(answer, "Play").setActive(option.RewardActive);

  answer.setActive(true);
  // The option is captured by value, so the button keeps its own copy whatever later happens to
  // Options.
  answer.getComponent<platform::Button>()->addAction([this, option, &answer] {
    if (option.RewardActive)
      showAdvertFor(option, answer);
    else
      answerWith(option, answer);
  });
  SpawnedOptions.push_back(&answer);
}

void QuestionUIController::showAdvertFor(const Option& option, GameObject& answer) {
  if (answered_ || !LevelAndCharacterController) return;
  // Each press replaces the handler of the one before, so only the advert shown last answers.
  rewardedOffer_.show({[this] {
                         return services::rewards::questionSelection(
                             *LevelAndCharacterController->_UserProfile, qOrder);
                       },
                       [this, option, answer = platform::Weak<GameObject>(&answer)] {
                         // The advert may end after the answers were destroyed, so the button is
                         // held weakly and an answer that is gone is ignored.
                         GameObject* chosen = answer.get();
                         if (chosen) answerWith(option, *chosen);
                       }});
}

void QuestionUIController::answerWith(const Option& option, GameObject& answer) {
  if (answered_ || !LevelAndCharacterController) return;
  // Set before the reveal starts, so a second press during the pause in Continue is ignored.
  answered_ = true;
  // An advert still showing for another answer now reaches nothing.
  rewardedOffer_.renew(*this);
  ShowStats();
  screens::lockAnswersKeeping(SpawnedOptions, answer);
  screens::playFeedback(Settings ? Settings->SelectionFeedBack : nullptr);
  startRoutine(Continue(option, &gameObject()));
}

void QuestionUIController::ShowStats() {
  for (GameObject* answer : SpawnedOptions) {
    screens::answerPart(*answer, "Stats").setActive(true);
    screens::answerPart(*answer, "Fill").setActive(true);
    screens::answerPart(*answer, "Play").setActive(false);
    answer->getComponent<platform::Button>()->setInteractable(false);
  }
}

// Takes the option by value because the routine outlives the call that started it; a reference
// could dangle across the wait, which leaves the statistics in view for 0.8 s.
platform::Routine QuestionUIController::Continue(Option questionOption, GameObject* gameObject) {
  co_await platform::wait(kRevealSeconds);
  screens::playFeedback(Settings ? Settings->SelectionFeedBack : nullptr);
  LevelAndCharacterController->SetQuestionAnswer(questionOption, gameObject);
}

void QuestionUIController::onDisable() {
  // What this opening attached to its advert request dies with it.
  rewardedOffer_.renew(*this);
  screens::destroyAnswers(SpawnedOptions);
}

void QuestionUIController::remapReferences(platform::ReferenceMap& map) {
  map(TitleText);
  map(ImageSlot);
  map(PersonalityTypeSlot);
  map(PersonalityBadge);
  map(OptionContainer);
  map(PanelForPunch);
  map(OptionSample);
  // The loops bind references to the entries, so the map can rewrite them in place; with copies
  // the lists would keep their old pointers.
  for (GameObject*& original : OriginalOptions) map(original);
  for (GameObject*& spawned : SpawnedOptions) map(spawned);
}

}  // namespace Vantorel::Managers
