/*
 * Builds a plain screen with a fixed notice, two text slots and a back button, and hands the slots
 * and the button to the controller that fills and binds them.
 */
#include "flow/PlaceholderSceneController.h"
#include "flow/SceneBuilders.h"
#include "platform/Engine.h"
#include "platform/SceneKit.h"
#include "platform/Text.h"
#include "screens/GameStyle.h"
#include "services/SceneShell.h"

namespace flow {

void buildPlaceholderScene(platform::Engine& engine, const data::ContentPack& pack) {
  services::createSceneShell(engine, pack);
  platform::SceneKit kit(engine, screens::gameStyle());
  auto& canvas = kit.canvas();
  auto& screen = canvas.addComponent<Vantorel::Managers::PlaceholderSceneController>();
  kit.text(canvas, "Soon", "This part of school opens soon", {0.5f, 0.75f}, 40);
  // Created empty, like the profile line below; onStart writes both.
  screen.Where = &kit.text(canvas, "Where", "", {0.5f, 0.65f}, 52);
  screen.Profile = &kit.text(canvas, "Profile", "", {0.5f, 0.57f});
  screen.BackButton = &kit.button(canvas, "BackButton", "Back to start", {0.5f, 0.3f});
}

}  // namespace flow
