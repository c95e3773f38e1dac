/*
 * Plays picture questions on a fixed set of answer plates and scores what was chosen. A press
 * appends to Answers and calls ShowQuestion with the next index; past the last question the ready
 * page takes over, where the advert leads to showResults and the decline ends the round.
 * showResults reads the rows and the score from Answers, so the list has to be emptied at each
 * opening, or answers of an earlier round would count again.
 */
#include "screens/WhereIsQuestionUIController.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/RawImage.h"
#include "platform/Text.h"
#include "platform/Weak.h"
#include "screens/CatalogFeedback.h"
#include "screens/LevelRun.h"
#include "screens/QuizRound.h"
#include "screens/ScreenEffects.h"
#include "services/RewardDescriptions.h"

namespace Vantorel::Managers {

using platform::GameObject;

namespace {

// The answer plates show the first options of a question, one each.
platform::Text& answerText(GameObject& plate) {
  // Answer plates and result rows both carry this child, so one lookup serves both; the child and
  // its text have to exist.
  return *plate.findChild("AnswerTex")->getComponent<platform::Text>();
}

}  // namespace

void WhereIsQuestionUIController::onEnable() {
  openRound("the where-is quiz", "screens::buildWhereIsQuestionUI");
  const platform::Localization& texts = engine().localization();
  // The key numbers don't follow the score: title 2 goes with three or more right answers, title 3
  // with two, title 1 with one and title 4 with none.
  GeniusText = texts.text("where is question - result page - title 2");
  BestText = texts.text("where is question - result page - title 3");
  NotGoodText = texts.text("where is question - result page - title 1");
  StayMoreText = texts.text("where is question - result page - title 4");
  Answers.clear();
  ReadyUI->setActive(false);
  YesButton->removeAllActions();
  NoButton->removeAllActions();
  // An earlier round may have left the decline showing; it stays hidden until ShowQuestion reaches
  // the ready page and starts the wait for it.
  NoButton->gameObject().setActive(false);
  ShowQuestion(0);
  // A pulse still running from an earlier opening is kept, so two never work on the same button.
  if (!pulse_.isActive()) pulse_ = screens::playAdvertPulse(YesButton->gameObject());

  YesButton->addAction([this] {
    offer_.show({[this] {
                   return services::rewards::whereIsQuestion(
                       *LevelAndCharacterController->_UserProfile, qOrder);
                 },
                 [this] {
                   // One results page per opening, however many adverts were watched.
                   if (handedBack_ || !ReadyUI->activeInHierarchy()) return;
                   // The round is logged when the results are earned, not when they are left:
                   // Continue hands back without logging.
                   logAnswered();
                   screens::playFeedback(Settings, &Settings::SelectionFeedBack);
                   showResults();
                 }});
  });
  NoButton->addAction([this] {
    if (handedBack_) return;
    logAnswered();
    handBack(false, 0);
  });
  ContinueButton->removeAllActions();
  ContinueButton->addAction([this] { handBack(true, kContinueSteps); });
}

void WhereIsQuestionUIController::ShowQuestion(int index) {
  if (index >= questionCount) {
    QuestionUI->setActive(false);
    ReadyUI->setActive(true);
    startRoutine(screens::showAfterHoldingBack(&NoButton->gameObject()));
    return;
  }
  ProgressText->text = screens::quizProgress(index, questionCount);
  const Content::StopPoint& question = Questions[static_cast<std::size_t>(index)];
  const platform::Localization& texts = engine().localization();
  QuestionText->text = texts.text(question.QuestionTitle);
  ImageSlot->picture = question.Image;
  for (std::size_t k = 0; k < OriginalOptions.size(); ++k) {
    GameObject& plate = *OriginalOptions[k];
    auto& button = *plate.getComponent<platform::Button>();
    // The plates are reused, so the last question's action has to go first. Otherwise one press
    // would record two answers and also call ShowQuestion with an old index.
    button.removeAllActions();
    // A question with fewer options than plates leaves the others out.
    plate.setActive(k < question.Options.size());
    if (k >= question.Options.size()) continue;
    const Models::Option& option = question.Options[k];
    answerText(plate).text = texts.text(option.Title);
    // The action keeps its own copy of the answer, title included, ready to be appended. An option
    // with Move 2 counts as right, one with 0 or -1 as wrong.
    button.addAction([this, index, answer = Answer{texts.text(option.Title), option.Move > 0}] {
      Answers.push_back(answer);
      ShowQuestion(index + 1);
    });
  }
}

void WhereIsQuestionUIController::showResults() {
  ReadyUI->setActive(false);
  ResultUI->setActive(true);
  for (std::size_t i = 0; i < ResultOriginalOptions.size(); ++i) {
    GameObject& row = *ResultOriginalOptions[i];
    // Rows past the answers stay empty; answers past the rows still count.
    row.setActive(i < Answers.size());
    if (i >= Answers.size()) continue;
    const Answer& answer = Answers[i];
    auto& title = answerText(row);
    title.text = answer.Title;
    title.color = answer.IsCorrect ? CorrectColor : WrongColor;
    row.findChild("Icon")->getComponent<platform::RawImage>()->texture =
        answer.IsCorrect ? CorrectIcon : WrongIcon;
  }
  const auto correct = std::count_if(Answers.begin(), Answers.end(),
                                     [](const Answer& answer) { return answer.IsCorrect; });
  // The limits are fixed numbers, not a share of the questions: 3 right out of 5 earns the top
  // title just as 3 out of 3 does.
  if (correct >= 3) {
    ResultTitle->text = GeniusText;
    ResultImage->texture = ResultGood;
  } else if (correct == 2) {
    ResultTitle->text = BestText;
    ResultImage->texture = ResultNormal;
  } else {
    // One right answer and none differ in the title only; they share the picture.
    ResultTitle->text = correct == 1 ? NotGoodText : StayMoreText;
    ResultImage->texture = ResultBad;
  }
}

}  // namespace Vantorel::Managers
