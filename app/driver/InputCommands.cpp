#include <algorithm>

#include "app/driver/CommandLine.h"
#include "app/driver/Commands.h"
#include "app/driver/DriverCommands.h"
#include "app/driver/GameClock.h"
#include "app/driver/PathMatch.h"
#include "app/driver/PressPoint.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/PointerArea.h"
#include "platform/Text.h"

namespace app {

namespace {

using platform::Button;
using platform::GameObject;
using platform::Vec2;

const GameObject& objectOf(const GameObject* object) { return *object; }
const GameObject& objectOf(const platform::Component* component) { return component->gameObject(); }

// The paths of the items' objects for an error message, the first few only.
template <class T>
std::string pathList(const std::vector<T*>& items) {
  constexpr std::size_t kShown = 5;
  std::string list;
  for (std::size_t i = 0; i < items.size() && i < kShown; ++i) {
    if (i > 0) list += ", ";
    list += objectOf(items[i]).path();
  }
  if (items.size() > kShown) list += " and " + std::to_string(items.size() - kShown) + " more";
  return list;
}

// The shown, enabled press area; hold and release act on it.
platform::PointerArea& pressArea(platform::Engine& engine) {
  std::vector<platform::PointerArea*> areas;
  engine.visitObjects(false, [&](GameObject& o) {
    if (isShown(o))
      for (auto* area : o.getComponents<platform::PointerArea>())
        if (area->enabled()) areas.push_back(area);
    return true;
  });
  if (areas.empty())
    throw CommandError("the scene \"" + engine.sceneName() +
                       "\" shows no enabled press area (PointerArea) to hold");
  if (areas.size() > 1)
    throw CommandError("the scene \"" + engine.sceneName() + "\" shows " +
                       std::to_string(areas.size()) + " press areas (" + pathList(areas) +
                       "); hold and release need exactly one");
  return *areas.front();
}

// Whether the subtree of the button's object shows a Text reading exactly text.
bool showsText(GameObject& root, const std::string& text) {
  bool found = false;
  root.visitSubtree(false, [&](GameObject& o) {
    const auto* t = o.getComponent<platform::Text>();
    found = t && t->enabled() && t->text == text && isShown(o);
    return !found;
  });
  return found;
}

// Where a player's finger presses the widget; throws, saying what is in the way, when a press
// there would not reach it. what names the widget ("the button HUD/PressMe").
Vec2 pressPoint(platform::Input& input, const GameObject& widget, const std::string& what) {
  const PressReach reach = reachOf(input, widget, what);
  if (!reach.point) throw CommandError(reach.fault);
  return *reach.point;
}

void requireFingerUp(const platform::Input& input, const char* command) {
  if (input.isPointerDown())
    throw CommandError(std::string("the finger is still down from hold; release it before ") +
                       command);
}

// A finger down and up at the button's centre, then the frame that delivers the press.
Json pressAndRunFrame(platform::Engine& engine, Button& button, const char* command) {
  const std::string path = button.gameObject().path();
  platform::Input& input = engine.input();
  requireFingerUp(input, command);
  const Vec2 at = pressPoint(input, button.gameObject(), "the button " + path);
  input.pointerDown(at);
  input.pointerUp(at);
  Json answer{{"button", path}};
  appendFields(answer, runFrames(engine, 1));
  return answer;
}

Json hold(DriverContext& context, const std::string& argument) {
  expectNoArgument(argument, "hold");
  auto& area = pressArea(context.engine);
  const std::string path = area.gameObject().path();
  platform::Input& input = context.engine.input();
  requireFingerUp(input, "holding again");
  input.pointerDown(pressPoint(input, area.gameObject(), "the press area " + path));
  return Json{{"area", path}};
}

// The finger comes up where hold put it down; the area it holds hears that wherever it is.
// With no finger down there is nothing to lift, and the answer names the press area.
Json release(DriverContext& context, const std::string& argument) {
  expectNoArgument(argument, "release");
  platform::Input& input = context.engine.input();
  if (const auto at = input.heldPoint()) {
    const platform::PointerArea* held = input.heldArea();
    Json answer{{"area", held ? Json(held->gameObject().path()) : Json(nullptr)}};
    input.pointerUp(*at);
    return answer;
  }
  return Json{{"area", pressArea(context.engine).gameObject().path()}};
}

Json tap(DriverContext& context, const std::string& argument) {
  if (argument.empty()) throw CommandError("tap needs a PATH, e.g. tap HUD/PressMe");
  const std::vector<GameObject*> objects = findShownByPath(context.engine, splitPath(argument));
  if (objects.empty()) throw CommandError("no shown object matches the path \"" + argument + "\"");
  std::vector<Button*> buttons;
  for (GameObject* o : objects)
    if (auto* button = o->getComponent<Button>()) buttons.push_back(button);
  if (buttons.empty())
    throw CommandError(
        "the path \"" + argument + "\" matches " + pathList(objects) +
        (objects.size() == 1 ? ", which has no button" : ", none of which has a button"));
  if (buttons.size() > 1)
    throw CommandError("the path \"" + argument + "\" matches " + std::to_string(buttons.size()) +
                       " buttons (" + pathList(buttons) + "); give more of the path to pick one");
  Button& button = *buttons.front();
  if (!button.canBePressed())
    throw CommandError("the button " + button.gameObject().path() + " is " +
                       (button.interactable() ? "disabled" : "not interactable"));
  return pressAndRunFrame(context.engine, button, "tap");
}

Json tapText(DriverContext& context, const std::string& argument) {
  if (argument.empty()) throw CommandError("tap-text needs the TEXT a button shows");
  std::vector<Button*> showing;
  context.engine.visitObjects(false, [&](GameObject& o) {
    if (isShown(o))
      if (auto* button = o.getComponent<Button>(); button && showsText(o, argument))
        showing.push_back(button);
    return true;
  });
  // The text belongs to the innermost button around it, as a finger on it would press.
  std::vector<Button*> nearest;
  for (Button* b : showing)
    if (std::none_of(showing.begin(), showing.end(), [&](Button* other) {
          return other != b && other->gameObject().isDescendantOf(b->gameObject());
        }))
      nearest.push_back(b);
  std::vector<Button*> pressable;
  for (Button* b : nearest)
    if (b->canBePressed()) pressable.push_back(b);
  if (nearest.empty()) throw CommandError("no shown button shows the text \"" + argument + "\"");
  if (pressable.empty())
    throw CommandError("the text \"" + argument + "\" is on " + pathList(nearest) +
                       ", which cannot be pressed now (not interactable or disabled)");
  if (pressable.size() > 1)
    throw CommandError(std::to_string(pressable.size()) + " buttons show the text \"" + argument +
                       "\" (" + pathList(pressable) + "); use tap PATH to pick one");
  return pressAndRunFrame(context.engine, *pressable.front(), "tap-text");
}

}  // namespace

void registerInputCommands(CommandRegistry& commands) {
  commands.add("hold", hold);
  commands.add("release", release);
  commands.add("tap", tap);
  commands.add("tap-text", tapText);
}

}  // namespace app
