/*
 * Fills in the title and the picture, then leaves the answers to the shared text answer screen.
 */
#include "screens/YesNoQuestionUIController.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace Vantorel::Managers {

void YesNoQuestionUIController::onEnable() {
  TitleText->text = QuestionTitle;
  ImageSlot->picture = Image;
  // Switched on as well as off, since an earlier question without a picture may have hidden the
  // slot.
  ImageSlot->gameObject().setActive(!Image.empty());
  openAnswers();
}

void YesNoQuestionUIController::remapReferences(platform::ReferenceMap& map) {
  TextAnswerScreen::remapReferences(map);
  map(TitleText);
  map(ImageSlot);
}

}  // namespace Vantorel::Managers
