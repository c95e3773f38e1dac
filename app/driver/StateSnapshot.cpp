/*
 * Builds the state answer from the live engine. SnapshotRegistry::take passes one JSON object
 * through the contributors in turn, and addSceneState is the one that fills in the scene, the
 * clock, the shown objects and the live camera. It describes each shown object by its path and the
 * components it carries.
 */
#include "app/driver/StateSnapshot.h"

#include "app/driver/PathMatch.h"
#include "platform/Button.h"
#include "platform/CameraBrain.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/VirtualCamera.h"

namespace app {

namespace {

// Null both when the component is missing and when it is disabled, so callers need a single test.
template <class T>
const T* enabledComponent(const platform::GameObject& object) {
  const T* component = object.getComponent<T>();
  return component && component->enabled() ? component : nullptr;
}

Json describe(const platform::GameObject& object) {
  Json entry{{"path", object.path()}};
  if (const auto* text = enabledComponent<platform::Text>(object)) entry["text"] = text->text;
  // Unlike the others, a button is looked up without regard to enabled, so the key is there for
  // every button and canBePressed supplies the value.
  if (const auto* button = object.getComponent<platform::Button>())
    entry["interactable"] = button->canBePressed();
  if (const auto* slider = enabledComponent<platform::Slider>(object))
    entry["value"] = rounded(slider->value());
  const auto* image = enabledComponent<platform::Image>(object);
  const auto* raw = enabledComponent<platform::RawImage>(object);
  // Both kinds share the "image" key; an Image with a picture wins, and the RawImage is used only
  // when there is none.
  if (image && !image->picture.empty()) {
    entry["image"] = image->picture.id;
  } else if (raw && !raw->texture.empty()) {
    entry["image"] = raw->texture.id;
  }
  return entry;
}

}  // namespace

Json SnapshotRegistry::take(platform::Engine& engine) const {
  Json state = Json::object();
  // Contributors write to the same object, so a later one that reuses a key replaces the earlier
  // value.
  for (const auto& contribute : contributors_) contribute(engine, state);
  return state;
}

void addSceneState(platform::Engine& engine, Json& state) {
  state["scene"] = engine.sceneName();
  state["time"] = rounded(engine.time());
  state["frame"] = engine.frameCount();
  Json shown = Json::array();
  engine.visitObjects(false, [&](platform::GameObject& o) {
    if (isShown(o)) shown.push_back(describe(o));
    return true;
  });
  state["shown"] = std::move(shown);
  const platform::VirtualCamera* live = engine.cameras().live();
  state["liveCamera"] = live ? Json(live->gameObject().path()) : Json(nullptr);
}

}  // namespace app
