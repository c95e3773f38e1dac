/*
 * Builds the start scene: the shell, the routing controller, and a title with a pulsing prompt.
 * The shell comes first because it brings the store and the catalog that StartController looks up
 * by tag when it starts.
 */
#include "flow/SceneBuilders.h"
#include "flow/StartController.h"
#include "flow/TapToPlayUIController.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SceneKit.h"
#include "platform/Text.h"
#include "screens/GameStyle.h"
#include "services/SceneShell.h"

namespace flow {

void buildStartScene(platform::Engine& engine, const data::ContentPack& pack) {
  services::createSceneShell(engine, pack);
  engine.create("StartController").addComponent<Vantorel::Managers::StartController>();
  platform::SceneKit kit(engine, screens::gameStyle());
  auto& canvas = kit.canvas();
  kit.text(canvas, "Title", "Hall Pass", {0.5f, 0.6f}, 72);
  auto& plate = kit.panel(canvas, "TapToPlay", {0.5f, 0.3f}, {480, 110});
  // The controller sits on the plate it fades. Both of its pointers must be set before its
  // onStart, which writes through them unchecked.
  auto& prompt = plate.gameObject().addComponent<Vantorel::Managers::TapToPlayUIController>();
  prompt.BackImage = &plate;
  prompt.Text = &kit.text(plate.gameObject(), "Text", "Tap to play", {0.5f, 0.5f}, 44);
}

}  // namespace flow
