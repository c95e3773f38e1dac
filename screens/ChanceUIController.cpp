/*
 * Runs a visit to the chance cards as a small state machine. onEnable lays the cards face down,
 * turnOver takes one out of the row and has ClickButton draw the result, and Continue ends the
 * visit in answer(). A reward taken while a card is open leads through RewardCompleted and
 * WaitForRewardedLoad back to the row. visit_ decides whether a reward still counts, and
 * SelectedCardCount decides which group of the deck comes next.
 */
#include "screens/ChanceUIController.h"

#include <stdexcept>
#include <string>

#include "platform/AdsKit.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Text.h"
#include "screens/CatalogFeedback.h"
#include "screens/ChanceDeck.h"
#include "screens/ScreenEffects.h"
#include "services/RewardDescriptions.h"

namespace Vantorel::Managers {

using Helpers::ChanceCardType;
using Models::ChanceCard;

namespace {

void show(platform::GameObject* o, bool shown) { o->setActive(shown); }
void show(platform::Component* c, bool shown) { c->gameObject().setActive(shown); }

}  // namespace

void ChanceUIController::onEnable() { InitializeUI(); }

void ChanceUIController::InitializeUI() {
  if (!CardContainer)
    throw std::logic_error(gameObject().path() +
                           ": the chance card screen has no widgets; lay it out with "
                           "screens::buildChanceCardUI");
  LevelAndCharacterController = &screens::findLevelRun(engine());
  Settings = screens::findSettings(engine());
  setUpOnce();

  show(CardContainer, true);
  // Ends the last opening's punch first, so that two do not run on the same object.
  punch_.kill(true);
  punch_ = screens::playOpeningPunch(*CardContainer);
  show(CardOpenContainer, false);
  show(Continue, false);
  show(TryAgain, false);
  SelectedCardCount = 0;
  visit_ = Visit::FaceDown;
  for (platform::Button* card : Buttons) {
    // The buttons outlive an opening; with an old action left on, one press would draw twice.
    card->removeAllActions();
    card->setInteractable(true);
    card->gameObject().setActive(true);
    card->addAction([this, card] { turnOver(*card); });
  }
}

void ChanceUIController::setUpOnce() {
  if (offer_.isSetUp()) return;
  offer_.setUp(
      *this,
      {[this] { return services::rewards::chanceCard(*LevelAndCharacterController->_UserProfile); },
       [this] { RewardCompleted(); }});
  TryAgain->removeAllActions();
  TryAgain->addAction([this] { offer_.show(); });
  pulse_ = screens::playAdvertPulse(TryAgain->gameObject());
}

void ChanceUIController::turnOver(platform::Button& card) {
  // A card turned is out of the row for the rest of the visit, so each draw takes another.
  card.removeAllActions();
  card.setInteractable(false);
  card.gameObject().setActive(false);
  ClickButton();
}

// Which button was pressed does not matter: the result is drawn here at random from the group that
// belongs to this draw.
ChanceCard ChanceUIController::ClickButton() {
  if (chanceActions.empty())
    chanceActions = screens::chanceDeck(LevelAndCharacterController->_UserProfile->LevelIndex);
  // Taken before the count goes up: after one card, the group is positions 5 to 8. A fifth draw
  // would make drawGroup throw.
  const screens::DrawGroup group = screens::drawGroup(SelectedCardCount);
  const ChanceCard card =
      chanceActions.at(static_cast<std::size_t>(engine().random().range(group.first, group.end)));
  ++SelectedCardCount;

  // The face of the previous draw may still be on.
  show(Backward, false);
  show(Forward, false);
  show(Money, false);
  const platform::Localization& texts = engine().localization();
  switch (card.Type) {
    case ChanceCardType::ClaimMoney:
      screens::playFeedback(Settings, &Settings::GoodChoiceFeedBack);
      Text->text = "Take " + std::to_string(card.Value) + "$";
      show(Money, true);
      break;
    case ChanceCardType::GoForward:
      screens::playFeedback(Settings, &Settings::GoodChoiceFeedBack);
      Text->text = texts.textWithNumber("Chance Card UI 1 - direction", card.Value);
      show(Forward, true);
      break;
    case ChanceCardType::GoBack:
      screens::playFeedback(Settings, &Settings::BadChoiceFeedBack);
      Text->text = texts.textWithNumber("Chance Card UI 2- direction", card.Value);
      show(Backward, true);
      break;
  }

  // Uses the raised count, so the fourth card offers no further draw. With no offer the wait is 0
  // and Continue shows at once.
  const bool offerAnother =
      engine().ads().isRewardedReady() && SelectedCardCount < screens::kMostChanceDraws;
  show(TryAgain, offerAnother);
  reveal_ = startRoutine(OpenContinueButton(card, offerAnother ? kContinueWait : 0));
  show(CardOpenContainer, true);
  show(CardContainer, false);
  visit_ = Visit::Open;
  return card;
}

platform::Routine ChanceUIController::OpenContinueButton(ChanceCard card, double waitFor) {
  // Removes the action of the card opened before, which would otherwise answer the level run as
  // well.
  Continue->removeAllActions();
  Continue->addAction([this, card] { answer(card); });
  Continue->setInteractable(true);
  if (waitFor > 0)
    co_await screens::showAfterHoldingBack(&Continue->gameObject(), waitFor);
  else
    show(Continue, true);
}

void ChanceUIController::answer(ChanceCard card) {
  // The level run hides the screen a little later; until then nothing more can be chosen.
  visit_ = Visit::Answered;
  Continue->removeAllActions();
  Continue->setInteractable(false);
  show(TryAgain, false);
  SelectedCardCount = 0;
  LevelAndCharacterController->SetChanceCardAnswer(card);
}

void ChanceUIController::RewardCompleted() {
  // Only the open card that offers Try again takes a reward; later ones of the same offer
  // (two presses, two adverts) and any after Continue are dropped.
  if (visit_ != Visit::Open || !TryAgain->isActiveAndEnabled()) return;
  // Continue may still be held back; left running, the routine could show it over the returning
  // cards.
  stopRoutine(reveal_);
  // Leaving Open at once is what makes a second reward fail the check above.
  visit_ = Visit::Returning;
  startRoutine(WaitForRewardedLoad());
}

// Cards turned earlier stay hidden, as only InitializeUI shows them again. Until the wait ends the
// open card stays in view without its buttons.
platform::Routine ChanceUIController::WaitForRewardedLoad() {
  show(Continue, false);
  show(TryAgain, false);
  co_await platform::wait(kReturnWait);
  show(CardContainer, true);
  show(CardOpenContainer, false);
  visit_ = Visit::FaceDown;
}

}  // namespace Vantorel::Managers
