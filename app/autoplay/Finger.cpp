/*
 * Acts as a single pointer on the drawn scene: it looks for buttons that can be reached, taps
 * them, and holds the scene's press area. The looks lay the scene out and test reach on that
 * layout; press tests the chosen button again on the last layout, so a look must come before it.
 * Whether the pointer is down is read from the engine's input each time, and the one count kept
 * here is the number of touches.
 */
#include "app/autoplay/Finger.h"

#include "app/driver/PathMatch.h"
#include "app/driver/PressPoint.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/PointerArea.h"
#include "platform/Text.h"

namespace Vantorel::Autoplay {

using platform::Button;
using platform::GameObject;

bool showsAdvert(GameObject& button) {
  bool advert = false;
  button.visitSubtree(false, [&](GameObject& o) {
    const auto* text = o.getComponent<platform::Text>();
    // The mark must open the text, since rfind from position 0 matches only there: "▶ Double"
    // counts, "Double ▶" does not.
    advert = text && text->enabled() && app::isShown(o) &&
             (text->text.rfind("▶", 0) == 0 || text->text.rfind("🎬", 0) == 0);
    return !advert;
  });
  return advert;
}

std::vector<Button*> Finger::pressableIn(GameObject* root) {
  const auto visitAll = [&](auto&& visit) {
    if (root)
      root->visitSubtree(false, visit);
    else
      engine_.visitObjects(false, visit);
  };
  // Laying the scene out is the dear part of a look: not while every button waits.
  bool any = false;
  visitAll([&](GameObject& o) {
    const auto* b = o.getComponent<Button>();
    any = b && b->canBePressed();
    return !any;
  });
  if (!any) return {};
  // One layout serves all the reach tests in the walk below, which read the last layout.
  engine_.input().layOut();
  std::vector<Button*> found;
  visitAll([&](GameObject& o) {
    if (auto* b = o.getComponent<Button>(); b && b->canBePressed() && app::isShown(o) &&
                                            app::reachOnLastLayout(engine_.input(), o, "").point)
      found.push_back(b);
    return true;
  });
  return found;
}

Button* Finger::pressableNamed(const std::string& path) {
  const std::vector<GameObject*> objects = app::findShownByPath(engine_, app::splitPath(path));
  if (objects.empty()) return nullptr;
  engine_.input().layOut();
  for (GameObject* o : objects)
    if (auto* b = o->getComponent<Button>();
        b && b->canBePressed() && app::reachOnLastLayout(engine_.input(), *o, "").point)
      return b;
  return nullptr;
}

bool Finger::press(Button& button) {
  platform::Input& input = engine_.input();
  if (input.isPointerDown()) return false;
  const app::PressReach reach = app::reachOnLastLayout(input, button.gameObject(), "");
  // A button with no reachable point is neither pressed nor counted.
  if (!reach.point) return false;
  input.pointerDown(*reach.point);
  input.pointerUp(*reach.point);
  ++touches_;
  return true;
}

bool Finger::hold() {
  platform::Input& input = engine_.input();
  // A finger already down is a success but not a new touch.
  if (input.isPointerDown()) return true;
  platform::PointerArea* area = nullptr;
  int areas = 0;
  engine_.visitObjects(false, [&](GameObject& o) {
    if (app::isShown(o))
      for (auto* a : o.getComponents<platform::PointerArea>())
        if (a->enabled()) {
          area = a;
          ++areas;
        }
    return true;
  });
  // With no area there is nothing to hold, and with two or more the pointer kept is merely the
  // last one visited, so neither case presses.
  if (areas != 1) return false;
  const app::PressReach reach = app::reachOf(input, area->gameObject(), "");
  if (!reach.point) return false;
  input.pointerDown(*reach.point);
  ++touches_;
  return true;
}

void Finger::lift() {
  platform::Input& input = engine_.input();
  if (const auto at = input.heldPoint()) input.pointerUp(*at);
}

bool Finger::isDown() const { return engine_.input().isPointerDown(); }

}  // namespace Vantorel::Autoplay
