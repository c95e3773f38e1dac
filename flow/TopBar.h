#pragma once
// The top bar over play (CanvasMainController): the avatar and the keys open the journey map,
// the gear the options. Scenes add it with one call after their shell; docs/architecture.md
// lists the scenes that carry it.
namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace flow {

// The bar and the two panels it opens (hidden), each on a canvas of its own drawn above the
// scene's, and the feedback players of the panels.
void addTopBar(platform::Engine& engine);

// The journey map panel, hidden (JourneyPanel.cpp).
platform::GameObject& buildJourneyPanel(platform::Engine& engine, platform::GameObject& feedbacks);
// The options panel, hidden (OptionsPanel.cpp).
platform::GameObject& buildOptionsPanel(platform::Engine& engine);

}  // namespace flow
