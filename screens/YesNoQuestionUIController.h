#pragma once
// The yes/no screen: a title, a picture and text answers in two designs that take turns
// (screens/TextAnswerScreen.h). The level run sets the inputs below and Options, then shows
// the screen's object.
#include <string>

#include "platform/Picture.h"
#include "screens/TextAnswerScreen.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class YesNoQuestionUIController
    : public platform::ComponentOf<YesNoQuestionUIController, TextAnswerScreen> {
 public:
  // Inputs.
  std::string QuestionTitle;  // already localized
  platform::Picture Image;    // none clears and hides the picture slot

  // The layout's widgets.
  platform::Text* TitleText = nullptr;
  platform::Image* ImageSlot = nullptr;

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onEnable() override;
};

}  // namespace Vantorel::Managers
