/*
 * Registers one builder per scene name; the registry keeps the builders, and each makes its
 * objects afresh in the engine it is given. The first scene gets only the settings catalog and its
 * Scene0 object, while the start scene and the placeholders also get a game data store and a
 * canvas. The onboarding, game, ending and outdoor names all share the placeholder builder.
 */
#include "flow/GameScenes.h"

#include <set>

#include "data/CatalogObject.h"
#include "data/ContentPack.h"
#include "data/GameDataController.h"
#include "flow/PlaceholderSceneController.h"
#include "flow/Scene0.h"
#include "flow/SceneNames.h"
#include "flow/StartController.h"
#include "flow/TapToPlayUIController.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "services/GameDataDebugPage.h"

namespace flow {

using namespace platform;
using namespace Vantorel::Managers;

namespace {

// Components look the store up by this tag together with its component type, as FeedbackController
// does, so the tag and GameDataController must stay on the same object.
void createStore(Engine& e) {
  auto& data = e.create("GameData");
  data.setTag("GameData");
  data.addComponent<GameDataController>();
  data.addComponent<GameDataDebugPage>();
}

// The background is made here, as the canvas's first child, ahead of whatever the callers add.
GameObject& createCanvas(Engine& e) {
  auto& canvas = e.create("Canvas");
  canvas.addComponent<Canvas>();
  canvas.addComponent<RectTransform>().setStretched();
  auto& back = e.create("Background", &canvas);
  back.addComponent<RectTransform>().setStretched();
  back.addComponent<Image>().color = {0.96f, 0.9f, 0.78f, 1};
  return canvas;
}

// The box is 640 by 90 whatever the font size, so a larger size or a longer text has to fit that
// box.
Text& createText(Engine& e, GameObject& parent, const char* name, Vec2 anchor, float size) {
  auto& o = e.create(name, &parent);
  o.addComponent<RectTransform>().setCentered(anchor, {640, 90});
  auto& text = o.addComponent<Text>();
  text.fontSize = size;
  text.color = {0.2f, 0.15f, 0.3f, 1};
  return text;
}

// The button comes back without an action; whoever receives the pointer has to add one.
Button& createButton(Engine& e, GameObject& parent, const char* name, const char* label,
                     Vec2 anchor) {
  auto& o = e.create(name, &parent);
  o.addComponent<RectTransform>().setCentered(anchor, {420, 120});
  auto& plate = o.addComponent<Image>();
  plate.color = {0.25f, 0.55f, 0.95f, 1};
  plate.cornerRadius = 36;
  auto& button = o.addComponent<Button>();
  auto& text = e.create("Label", &o);
  text.addComponent<RectTransform>().setStretched();
  text.addComponent<Text>().text = label;
  return button;
}

void buildFirstScene(Engine& e, const data::ContentPack& pack) {
  data::createCatalogObject(e, pack);
  e.create("Scene0").addComponent<Scene0>();
}

void buildStartScene(Engine& e, const data::ContentPack& pack) {
  data::createCatalogObject(e, pack);
  createStore(e);
  e.create("StartController").addComponent<StartController>();
  auto& canvas = createCanvas(e);
  createText(e, canvas, "Title", {0.5f, 0.6f}, 72).text = "Hall Pass";
  auto& prompt = e.create("TapToPlay", &canvas);
  prompt.addComponent<RectTransform>().setCentered({0.5f, 0.3f}, {480, 110});
  auto& plate = prompt.addComponent<Image>();
  plate.color = {1, 1, 1, 1};
  plate.cornerRadius = 40;
  auto& label = createText(e, prompt, "Text", {0.5f, 0.5f}, 44);
  label.text = "Tap to play";
  auto& blink = prompt.addComponent<TapToPlayUIController>();
  // Both pointers lead to parts of this same prompt: the plate is on the prompt object, the label
  // on its child.
  blink.BackImage = &plate;
  blink.Text = &label;
}

void buildPlaceholderScene(Engine& e, const data::ContentPack& pack) {
  data::createCatalogObject(e, pack);
  createStore(e);
  auto& canvas = createCanvas(e);
  // Added before its widgets exist, so its three fields are filled one by one as the widgets are
  // made below.
  auto& screen = canvas.addComponent<PlaceholderSceneController>();
  createText(e, canvas, "Soon", {0.5f, 0.75f}, 40).text = "This part of school opens soon";
  screen.Where = &createText(e, canvas, "Where", {0.5f, 0.65f}, 52);
  screen.Profile = &createText(e, canvas, "Profile", {0.5f, 0.57f}, 36);
  screen.BackButton = &createButton(e, canvas, "BackButton", "Back to start", {0.5f, 0.3f});
}

}  // namespace

void registerGameScenes(SceneRegistry& scenes, const data::ContentPack& pack) {
  // Each builder copies this pointer and reads the pack whenever its scene is built, so the pack
  // must outlive the registered builders.
  const data::ContentPack* p = &pack;
  scenes.add(kFirstScene, [p](Engine& e) { buildFirstScene(e, *p); });
  scenes.add(kStartScene, [p](Engine& e) { buildStartScene(e, *p); });
  // A set, so a name that the catalog repeats, or that is already one of these four, is registered
  // as a placeholder only once.
  std::set<std::string> placeholders = {kOnboardingScene, kGameScene, kHappyEndingScene,
                                        kSadEndingScene};
  for (const auto& outdoor : pack.catalog.OutdoorScenes) placeholders.insert(outdoor);
  for (const auto& name : placeholders)
    scenes.add(name, [p](Engine& e) { buildPlaceholderScene(e, *p); });
}

}  // namespace flow
