#pragma once
// The fire screen: put the fire out or walk past it. Text answers in two designs that take
// turns (yes, no, yes, ...) from the yes design at every opening; no title, no picture. The
// level run sets Options, then shows the screen's object; a press plays the selection and
// hands the answer to the level run at once (screens/LevelRun.h), which runs the fire.
#include <vector>

#include "data/Option.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
}

namespace Vantorel::Managers {

class LevelRun;
class Settings;

class FireQuestionUIController : public platform::ComponentOf<FireQuestionUIController> {
 public:
  // Input.
  std::vector<Models::Option> Options;

  // The layout's widgets.
  platform::GameObject* OptionContainer = nullptr;
  // The two hidden designs, each with an "AnswerTex" text, laid out where the first two
  // answers go.
  platform::GameObject* OriginalYesOption = nullptr;
  platform::GameObject* OriginalNoOption = nullptr;
  std::vector<platform::GameObject*> SpawnedOptions;  // this opening's answers
  platform::GameObject* PanelForPunch = nullptr;

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  // The one answer of an opening.
  void answerWith(const Models::Option& option, platform::GameObject& answer);

  LevelRun* LevelAndCharacterController = nullptr;
  Managers::Settings* Settings = nullptr;
  bool answered_ = false;
};

}  // namespace Vantorel::Managers
