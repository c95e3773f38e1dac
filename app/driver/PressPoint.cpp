/*
 * Works out whether a press at a widget's centre would reach it. reachOf lays the scene out and
 * hands over to reachOnLastLayout, which runs its checks from missing to covered and returns at
 * the first that fails. A result holds either a point or a fault text, not both.
 */
#include "app/driver/PressPoint.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/UiLayout.h"

namespace app {

namespace {

using platform::Vec2;

std::string pixelText(Vec2 point) {
  return "(" + std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y)) +
         ")";
}

std::string sizeText(Vec2 size) {
  return std::to_string(std::lround(size.x)) + "x" + std::to_string(std::lround(size.y));
}

}  // namespace

PressReach reachOnLastLayout(const platform::Input& input, const platform::GameObject& widget,
                             const std::string& what) {
  const auto& widgets = input.layout();
  // Widgets are compared by address, so another object with the same name or path is not mistaken
  // for this one.
  const auto laidOut =
      std::find_if(widgets.begin(), widgets.end(),
                   [&](const platform::LaidOutWidget& w) { return w.object == &widget; });
  if (laidOut == widgets.end())
    return {std::nullopt, what + " is on no shown canvas, so it has no place on screen"};
  const platform::ScreenRect& rect = laidOut->rect;
  // Written as a negated "greater than" so that a NaN size is refused too.
  if (!(rect.width > 0 && rect.height > 0))
    return {std::nullopt, what + " has no area on screen (it is laid out " +
                              sizeText({rect.width, rect.height}) + " pixels)"};
  // A widget at x 10 with width 100 has its centre at x 60.
  const Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
  const Vec2 screen = input.screenSize();
  // Only the centre counts: a widget partly off screen passes while its centre is inside.
  if (!platform::ScreenRect{0, 0, screen.x, screen.y}.contains(centre))
    return {std::nullopt, what + " is off screen: its centre " + pixelText(centre) +
                              " is outside the " + sizeText(screen) + " screen"};
  const platform::GameObject* target = platform::pressTargetAt(widgets, centre);
  if (target != &widget)
    return {std::nullopt,
            what + " is covered at its centre " + pixelText(centre) + " by " +
                (target ? target->path() : std::string("nothing that takes presses")) +
                ", which would take the press"};
  return {centre, {}};
}

PressReach reachOf(platform::Input& input, const platform::GameObject& widget,
                   const std::string& what) {
  // Must come first, since reachOnLastLayout reads whatever layout the input holds and would
  // otherwise judge old rectangles.
  input.layOut();
  return reachOnLastLayout(input, widget, what);
}

}  // namespace app
