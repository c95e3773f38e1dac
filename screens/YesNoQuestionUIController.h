#pragma once
// The yes/no screen: a title, a picture and text answers in two designs that take turns
// (yes, no, yes, ...) from the yes design at every opening. The level run sets the inputs
// below, then shows the screen's object; a press hands the answer to the level run at once
// (screens/LevelRun.h) and locks the others.
#include <string>
#include <vector>

#include "data/Option.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class LevelRun;

class YesNoQuestionUIController : public platform::ComponentOf<YesNoQuestionUIController> {
 public:
  // Inputs.
  std::string QuestionTitle;  // already localized
  platform::Picture Image;    // none clears and hides the picture slot
  std::vector<Models::Option> Options;

  // The layout's widgets.
  platform::Text* TitleText = nullptr;
  platform::Image* ImageSlot = nullptr;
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
  bool answered_ = false;
};

}  // namespace Vantorel::Managers
