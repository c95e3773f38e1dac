#pragma once
// What the two quiz rounds share.
#include <string>

namespace platform {
class GameObject;
}

namespace screens {

// "2 / 3" while question index 1 of 3 shows: the count starts at 1.
std::string quizProgress(int index, int questionCount);
// Puts `copy` where `original` is laid out in the same parent.
void copyPlace(const platform::GameObject& original, platform::GameObject& copy);

}  // namespace screens
