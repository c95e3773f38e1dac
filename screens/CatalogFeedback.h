#pragma once
// The screens' way to play one of the settings catalog's feedback players.
#include "data/Settings.h"

namespace platform {
class Engine;
class FeedbackPlayer;
}  // namespace platform

namespace screens {

using FeedbackRole = platform::FeedbackPlayer* Vantorel::Managers::Settings::*;

// The catalog on the object tagged "Settings", or null in a scene without one.
Vantorel::Managers::Settings* findSettings(platform::Engine& engine);
// Plays the catalog's player for the role (&Settings::GoodChoiceFeedBack); no catalog, or a
// role without a player, plays nothing.
void playFeedback(const Vantorel::Managers::Settings* catalog, FeedbackRole role);

}  // namespace screens
