#pragma once
// The where-is quiz round: picture questions with three answers, an answer right when its
// option moves forward. After the last one the ready page offers the results for a rewarded
// advert (the decline shows after 2 s); the results list every answer marked right or wrong
// with a title and picture by score, and Continue runs 5 steps forward. Declining hands back
// without moving.
// The level run sets the inputs below, then shows the screen's object; the screen hands the
// outcome back through LevelRun::ContinueGame, once per opening.
#include <cstdint>
#include <string>
#include <vector>

#include "data/StopPoint.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Picture.h"
#include "platform/Tween.h"
#include "screens/LevelRun.h"
#include "services/RewardedOffer.h"

namespace platform {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class Settings;

class WhereIsQuestionUIController : public platform::ComponentOf<WhereIsQuestionUIController> {
 public:
  // One answer given in the round.
  struct Answer {
    std::string Title;  // the chosen option's title, localized
    bool IsCorrect = false;
  };

  // Inputs.
  std::int32_t qOrder = 0;
  std::string Title = {};  // already localized
  std::vector<Vantorel::Content::StopPoint> Questions = {};

  // Scene: set by the layout.
  platform::GameObject* QuestionUI = nullptr;
  platform::GameObject* ReadyUI = nullptr;
  platform::GameObject* ResultUI = nullptr;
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
  platform::Text* ProgressText = nullptr;
  platform::Text* TitleText = nullptr;
  platform::Text* QuestionText = nullptr;
  platform::Image* ImageSlot = nullptr;
  // The answer buttons, each with "AnswerTex", reused for every question.
  std::vector<platform::GameObject*> OriginalOptions;

  static constexpr std::int32_t kContinueSteps = 5;

  // Shows question `index`, or the ready page once every question is answered.
  void ShowQuestion(int index);

 protected:
  void onEnable() override;

 private:
  void logAnswered();
  void showResults();
  // Hands the outcome to the level run; only the first call of an opening does.
  void handBack(bool gained, std::int32_t steps);

  LevelRun* LevelAndCharacterController = nullptr;
  Vantorel::Managers::Settings* Settings = nullptr;
  std::vector<Answer> Answers;
  std::int32_t questionCount = 0;
  services::PerPressRewardedOffer offer_;
  platform::Tween pulse_;
  platform::Tween punch_;
  bool handedBack_ = false;
};

}  // namespace Vantorel::Managers
