/*
 * Makes, locks and removes the answer buttons of a choice screen. buildTextAnswers places each
 * copy through copyAnswer and appends it to the caller's list; lockAnswersKeeping reads that list
 * once an answer is chosen, and destroyAnswers empties it. Nothing is remembered here between
 * calls, so a screen that opens again must destroy its old answers first, or the new ones are
 * appended behind them.
 */
#include "screens/AnswerButtons.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace screens {

using platform::GameObject;
using platform::RectTransform;
using Vantorel::Models::Option;

namespace {

// The plate of the answer the player chose, for the moment before the screen closes.
constexpr platform::Color kChosenPlate{0.8f, 0.88f, 1, 1};

// Throws instead of returning null, so copyAnswer can use the result unchecked.
RectTransform& rectOf(const GameObject& o) {
  auto* rect = o.getComponent<RectTransform>();
  if (!rect)
    throw std::logic_error("the answer slot " + o.path() +
                           " has no RectTransform; lay it out with the scene kit");
  return *rect;
}

}  // namespace

GameObject& copyAnswer(const GameObject& answerTemplate, GameObject& container,
                       const std::vector<GameObject*>& slots, std::size_t index) {
  GameObject& copy = container.engine().instantiate(answerTemplate, &container);
  copy.setName("Option" + std::to_string(index));
  copy.setActive(false);
  // Without slots the copy keeps the placement it was instantiated with.
  if (slots.empty()) return copy;
  const std::size_t last = slots.size() - 1;
  const RectTransform& slot = rectOf(*slots[std::min(index, last)]);
  RectTransform& rect = rectOf(copy);
  rect.anchorMin = slot.anchorMin;
  rect.anchorMax = slot.anchorMax;
  rect.offsetMin = slot.offsetMin;
  rect.offsetMax = slot.offsetMax;
  // With two slots whose offsets are 0 and 100, index 3 gives last 1 and steps 2, so the copy
  // stands at 100 + 100 * 2 = 300. A single slot gives no step: further copies lie on top of it.
  if (index > last && last > 0) {
    const RectTransform& before = rectOf(*slots[last - 1]);
    const float steps = static_cast<float>(index - last);
    rect.anchorMin += (slot.anchorMin - before.anchorMin) * steps;
    rect.anchorMax += (slot.anchorMax - before.anchorMax) * steps;
    rect.offsetMin += (slot.offsetMin - before.offsetMin) * steps;
    rect.offsetMax += (slot.offsetMax - before.offsetMax) * steps;
  }
  return copy;
}

void buildTextAnswers(GameObject& yesDesign, GameObject& noDesign, GameObject& container,
                      const std::vector<Option>& options, std::vector<GameObject*>& answers,
                      const std::function<void(const Option&, GameObject&)>& press) {
  noDesign.setActive(false);
  yesDesign.setActive(false);
  for (std::size_t i = 0; i < options.size(); ++i) {
    GameObject& answer =
        copyAnswer(i % 2 == 0 ? yesDesign : noDesign, container, {&yesDesign, &noDesign}, i);
    answerPart(answer, "AnswerTex").getComponent<platform::Text>()->text =
        container.engine().localization().text(options[i].Title);
    answer.setActive(true);
    // The option is captured by value, so a press does not need the options list to live on; the
    // answer is held by reference.
    answer.getComponent<platform::Button>()->addAction(
        [press, option = options[i], &answer] { press(option, answer); });
    answers.push_back(&answer);
  }
}

GameObject& answerPart(GameObject& answer, std::string_view name) {
  GameObject* part = answer.findChild(name);
  if (!part)
    throw std::logic_error("the answer " + answer.path() + " has no child \"" + std::string(name) +
                           "\"; its template in the screen's layout needs it");
  return *part;
}

void lockAnswersKeeping(const std::vector<GameObject*>& answers, GameObject& chosen) {
  // Turns off the chosen button too, so this loop must run before the chosen one is turned on
  // again below.
  for (GameObject* answer : answers)
    if (auto* button = answer->getComponent<platform::Button>()) button->setInteractable(false);
  if (auto* button = chosen.getComponent<platform::Button>()) {
    button->setInteractable(true);
    button->removeAllActions();
  }
  if (auto* plate = chosen.getComponent<platform::Image>()) plate->color = kChosenPlate;
}

void destroyAnswers(std::vector<GameObject*>& answers) {
  while (!answers.empty()) {
    // The engine is reached through the answer itself, so each entry must still point to a living
    // object.
    answers.front()->engine().destroy(*answers.front());
    answers.erase(answers.begin());
  }
}

void playFeedback(platform::FeedbackPlayer* player) {
  if (player) player->play();
}

}  // namespace screens
