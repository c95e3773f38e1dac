#pragma once
// The fire screen: put the fire out or walk past it. Text answers in two designs that take
// turns (screens/TextAnswerScreen.h); no title, no picture. A press plays the selection before
// the level run runs the fire.
#include "screens/TextAnswerScreen.h"

namespace Vantorel::Managers {

class Settings;

class FireQuestionUIController
    : public platform::ComponentOf<FireQuestionUIController, TextAnswerScreen> {
 protected:
  void onEnable() override;
  void playAnswered() override;

 private:
  Managers::Settings* Settings = nullptr;
};

}  // namespace Vantorel::Managers
