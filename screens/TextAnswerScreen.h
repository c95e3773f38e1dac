#pragma once
// What the yes/no and fire screens share: text answers in two designs that take turns (yes,
// no, yes, ...) from the yes design at every opening; the first press of an opening hands its
// answer to the level run at once (screens/LevelRun.h) and locks the others; closing destroys
// the answers. The level run sets Options, then shows the screen's object.
#include <vector>

#include "data/Option.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
}

namespace Vantorel::Managers {

class LevelRun;

class TextAnswerScreen : public platform::Component {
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
  // An opening: the panel punches in and this opening's answers are laid out.
  void openAnswers();
  void onDisable() override;
  // What the screen plays as the chosen answer goes to the level run.
  virtual void playAnswered() {}

 private:
  // The one answer of an opening.
  void answerWith(const Models::Option& option, platform::GameObject& answer);

  LevelRun* LevelAndCharacterController = nullptr;
  bool answered_ = false;
};

}  // namespace Vantorel::Managers
