#pragma once
// The where-is quiz round: picture questions with three answers, an answer right when its
// option moves forward. After the last one the ready page offers the results for a rewarded
// advert (the decline shows after 2 s); the results list every answer marked right or wrong
// with a title and picture by score, and Continue runs 5 steps forward. Declining hands back
// without moving.
// The level run sets the inputs (screens/QuizRoundScreen.h), then shows the screen's object;
// the screen hands the outcome back through LevelRun::ContinueGame, once per opening.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Picture.h"
#include "screens/QuizRoundScreen.h"

namespace platform {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class WhereIsQuestionUIController
    : public platform::ComponentOf<WhereIsQuestionUIController, QuizRoundScreen> {
 public:
  // One answer given in the round.
  struct Answer {
    std::string Title;  // the chosen option's title, localized
    bool IsCorrect = false;
  };

  // Scene: set by the layout. The answer plates (OriginalOptions) are the answer buttons,
  // reused for every question.
  platform::GameObject* ReadyUI = nullptr;
  platform::Button* YesButton = nullptr;
  platform::Button* NoButton = nullptr;
  platform::Button* ContinueButton = nullptr;
  platform::RawImage* ResultImage = nullptr;
  platform::Text* ResultTitle = nullptr;
  // One row per question, each with "AnswerTex" (text) and "Icon" (raw image).
  std::vector<platform::GameObject*> ResultOriginalOptions;
  platform::Color CorrectColor = {};
  platform::Color WrongColor = {};
  platform::Picture CorrectIcon, WrongIcon;
  platform::Picture ResultGood, ResultBad, ResultNormal;
  // Result titles, replaced by their localized texts at every opening.
  std::string GeniusText = "You are a genius!";
  std::string BestText = "You are the best!";
  std::string NotGoodText = "You are not good enough!";
  std::string StayMoreText = "You should study more!";
  platform::Image* ImageSlot = nullptr;

  static constexpr std::int32_t kContinueSteps = 5;

  // Shows question `index`, or the ready page once every question is answered.
  void ShowQuestion(int index);

 protected:
  void onEnable() override;

 private:
  void showResults();

  std::vector<Answer> Answers;
};

}  // namespace Vantorel::Managers
