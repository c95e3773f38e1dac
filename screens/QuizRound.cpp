/*
 * Builds a round's progress text and gives one widget the anchors, offsets and pivot of another.
 */
#include "screens/QuizRound.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace screens {

std::string quizProgress(int index, int questionCount) {
  return std::to_string(index + 1) + " / " + std::to_string(questionCount);
}

void copyPlace(const platform::GameObject& original, platform::GameObject& copy) {
  // Both objects must have a RectTransform, because the pointers are dereferenced straight away.
  const auto& from = *original.getComponent<platform::RectTransform>();
  auto& to = *copy.getComponent<platform::RectTransform>();
  to.anchorMin = from.anchorMin;
  to.anchorMax = from.anchorMax;
  to.offsetMin = from.offsetMin;
  to.offsetMax = from.offsetMax;
  to.pivot = from.pivot;
}

}  // namespace screens
