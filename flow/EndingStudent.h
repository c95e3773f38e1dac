#pragma once
// What both endings do with their stand-in student and their chapter: the profile's own
// student for the level takes the stand-in's place, and the chapter is looked up in the
// profile's line.
#include "data/Chapter.h"
#include "data/UserProfile.h"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace Vantorel::Managers {

class Settings;

// A copy of the profile's character for levelIndex at the stand-in's world position and
// rotation, under the stand-in's parent; the stand-in goes. The copy plays with the scene's
// animation controller for the profile's gender (its controller and states).
platform::GameObject& replaceStandInStudent(platform::GameObject& standIn, const Settings& settings,
                                            const Models::UserProfile& profile, int levelIndex,
                                            const platform::Animator& male,
                                            const platform::Animator& female);

// The levelIndex-th chapter of the profile's line; throws std::logic_error naming the line
// when it has no such level.
const Content::Chapter& chapterOfLine(const Settings& settings, const Models::UserProfile& profile,
                                      int levelIndex);

}  // namespace Vantorel::Managers
