/*
 * Runs the parts of an opening that both quiz rounds share. openRound must come first: it finds
 * the level run that logAnswered and handBack dereference, and it clears the latch that lets
 * handBack answer again.
 */
#include "screens/QuizRoundScreen.h"

#include <stdexcept>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "screens/CatalogFeedback.h"
#include "screens/LevelRun.h"
#include "screens/ScreenEffects.h"
#include "services/AnalyticsEvents.h"

namespace Vantorel::Managers {

void QuizRoundScreen::openRound(const char* round, const char* builder) {
  if (!QuestionUI)
    throw std::logic_error(gameObject().path() + ": " + round +
                           " has no widgets; lay it out with " + builder);
  offer_.renew(*this);
  handedBack_ = false;
  // The previous opening's punch is ended before its handle is overwritten.
  punch_.kill(true);
  punch_ = screens::playOpeningPunch(*QuestionUI);
  QuestionUI->setActive(true);
  ResultUI->setActive(false);
  LevelAndCharacterController = &screens::findLevelRun(engine());
  Settings = screens::findSettings(engine());
  questionCount = static_cast<std::int32_t>(Questions.size());
  TitleText->text = Title;
}

void QuizRoundScreen::logAnswered() {
  services::logEvent(engine(), "Question Answered",
                     services::events::questionAnswered(*LevelAndCharacterController->_UserProfile,
                                                        qOrder, Title));
}

void QuizRoundScreen::handBack(bool gained, std::int32_t steps) {
  if (handedBack_) return;
  // Set before the call, so that a handBack made from within ContinueGame is already ignored.
  handedBack_ = true;
  LevelAndCharacterController->ContinueGame(gained, steps);
}

}  // namespace Vantorel::Managers
