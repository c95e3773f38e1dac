/*
 * Gives the two endings their student and their chapter, both found from the profile's type,
 * gender and level index. replaceStandInStudent swaps the scene's placeholder for a copy of the
 * right character, and chapterOfLine looks the chapter up and refuses an index off the line.
 */
#include "flow/EndingStudent.h"

#include <stdexcept>
#include <string>

#include "data/Settings.h"
#include "platform/Animator.h"
#include "platform/Engine.h"

namespace Vantorel::Managers {

platform::GameObject& replaceStandInStudent(platform::GameObject& standIn, const Settings& settings,
                                            const Models::UserProfile& profile, int levelIndex,
                                            const platform::Animator& male,
                                            const platform::Animator& female) {
  platform::Engine& engine = standIn.engine();
  platform::GameObject* model =
      settings.GetCharacter(profile.ProfileType, profile.Male, levelIndex);
  platform::GameObject& student = engine.instantiate(
      *model, standIn.transform().position(), standIn.transform().rotation(), standIn.parent());
  engine.destroy(standIn);
  // The character may carry its animator on a child; one is added at the top only when the whole
  // subtree has none.
  auto* animator = student.getComponentInSubtree<platform::Animator>(true);
  if (!animator) animator = &student.addComponent<platform::Animator>();
  const platform::Animator& scene = profile.Male ? male : female;
  animator->controller = scene.controller;
  animator->states = scene.states;
  return student;
}

const Content::Chapter& chapterOfLine(const Settings& settings, const Models::UserProfile& profile,
                                      int levelIndex) {
  const Settings::Chapters line = settings.levelsOf(profile.ProfileType, profile.Male);
  // A line of 8 levels accepts 0 to 7. The sign is tested before the cast to an unsigned type.
  if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= line.size())
    throw std::logic_error("level index " + std::to_string(levelIndex) + " is not on the " +
                           Helpers::toString(profile.ProfileType) + " line of the " +
                           (profile.Male ? "male" : "female") + " student, which has " +
                           std::to_string(line.size()) +
                           " levels; the endings follow a level of the line");
  // The list is local, but the reference is to the chapter its entry points at and not to the
  // entry.
  return *line[static_cast<std::size_t>(levelIndex)];
}

}  // namespace Vantorel::Managers
