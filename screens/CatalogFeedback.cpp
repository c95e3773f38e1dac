/*
 * Finds the settings catalog by its tag and plays the player that a pointer to member picks from
 * it, leaving the role to the caller.
 */
#include "screens/CatalogFeedback.h"

#include "data/SceneNames.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"

namespace screens {

Vantorel::Managers::Settings* findSettings(platform::Engine& engine) {
  return engine.findComponentWithTag<Vantorel::Managers::Settings>(data::kSettingsTag);
}

void playFeedback(const Vantorel::Managers::Settings* catalog, FeedbackRole role) {
  if (auto* player = catalog ? catalog->*role : nullptr) player->play();
}

}  // namespace screens
