/*
 * Finds the level run by its tag and turns a failed lookup into an exception, so callers get a
 * reference and need no null check.
 */
#include "screens/LevelRun.h"

#include <stdexcept>
#include <string>

#include "platform/Engine.h"

namespace screens {

Vantorel::Managers::LevelRun& findLevelRun(platform::Engine& engine) {
  auto* run = engine.findComponentWithTag<Vantorel::Managers::LevelRun>(kGameManagerTag);
  if (!run)
    throw std::logic_error(std::string("a screen needs the level run: a shown object tagged \"") +
                           kGameManagerTag +
                           "\" with the level-run controller; add it to the scene's builder");
  return *run;
}

}  // namespace screens
