#pragma once
// The emoji screen, and the find-the-different screen: answers are pictures. The level run
// sets the inputs below, then shows the screen's object. The first press locks the answers
// and, 1.3 s later, hands the answer to the level run (screens/LevelRun.h).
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
class Settings;

class EmojiQuestionUIController : public platform::ComponentOf<EmojiQuestionUIController> {
 public:
  // Inputs.
  std::string QuestionTitle;  // already localized
  platform::Picture Image;    // none keeps the picture slot as it is
  std::vector<Models::Option> Options;

  // The layout's widgets.
  platform::Text* TitleText = nullptr;
  platform::Image* ImageSlot = nullptr;  // the layout may have none
  platform::GameObject* OptionContainer = nullptr;
  // Answers laid out where the copies go, all hidden; the first is the copies' template, with
  // an "Image" child that shows the answer's emoji.
  std::vector<platform::GameObject*> OriginalOptions;
  std::vector<platform::GameObject*> SpawnedOptions;  // this opening's answers
  platform::GameObject* PanelForPunch = nullptr;

  // Waits 1.3 s, plays the emoji selection, then answers the level run.
  platform::Routine Continue(Models::Option questionOption, platform::GameObject* gameObject);

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  // The one answer of an opening; later presses are ignored.
  void answerWith(const Models::Option& option, platform::GameObject& answer);

  platform::GameObject* OptionSample = nullptr;
  LevelRun* LevelAndCharacterController = nullptr;
  Managers::Settings* Settings = nullptr;
  bool answered_ = false;
};

}  // namespace Vantorel::Managers
