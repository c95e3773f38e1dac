#pragma once
// What the choice screens share about their answer buttons: each opening copies a laid-out
// template once per answer, each copy standing in its own slot of the layout; the first
// answer locks them all, so that an opening answers once; closing destroys the copies.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "data/Option.h"

namespace platform {
class FeedbackPlayer;
class GameObject;
}  // namespace platform

namespace screens {

// A copy of answerTemplate as the last child of container, named "Option<index>" and hidden
// like its template, standing where slots[index] stands. Past the last slot it goes on in the
// step from the last-but-one slot to the last, so that no answer is lost.
platform::GameObject& copyAnswer(const platform::GameObject& answerTemplate,
                                 platform::GameObject& container,
                                 const std::vector<platform::GameObject*>& slots,
                                 std::size_t index);

// The text answers of the yes/no and fire screens: hides the two designs, then makes one shown
// copy per option (copyAnswer) with the option's localized title in its "AnswerTex", appends
// it to answers and binds its press to press(option, copy). The designs take turns from the
// yes design at every opening (answers 0, 2, ... yes, 1, 3, ... no), standing in the designs'
// two slots.
void buildTextAnswers(
    platform::GameObject& yesDesign, platform::GameObject& noDesign,
    platform::GameObject& container, const std::vector<Vantorel::Models::Option>& options,
    std::vector<platform::GameObject*>& answers,
    const std::function<void(const Vantorel::Models::Option&, platform::GameObject&)>& press);

// A named child of an answer copy; throws, naming both, when its template lacks it.
platform::GameObject& answerPart(platform::GameObject& answer, std::string_view name);

// After the player's answer: every other answer's button can no longer be pressed, and the
// chosen one, still pressable-looking, takes the chosen plate colour and loses its press
// actions.
void lockAnswersKeeping(const std::vector<platform::GameObject*>& answers,
                        platform::GameObject& chosen);

// Destroys every answer, from the front, and empties the list.
void destroyAnswers(std::vector<platform::GameObject*>& answers);

// Plays the catalog's player when the scene has one.
void playFeedback(platform::FeedbackPlayer* player);

}  // namespace screens
