#include "app/desktop/PointerInput.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/PointerArea.h"

namespace app {

using platform::Vec2;

std::optional<PointerInput::Event> PointerInput::translate(const SDL_Event& event, Vec2 drawable,
                                                           Vec2 pixelsPerPoint) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        return std::nullopt;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (down ? source_ != Source::None : source_ != Source::Mouse) return std::nullopt;
      source_ = down ? Source::Mouse : Source::None;
      return Event{down,
                   Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)) *
                       pixelsPerPoint};
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      const bool down = event.type == SDL_FINGERDOWN;
      if (down ? source_ != Source::None
               : source_ != Source::Finger || event.tfinger.fingerId != finger_)
        return std::nullopt;
      source_ = down ? Source::Finger : Source::None;
      finger_ = event.tfinger.fingerId;
      return Event{down, Vec2(event.tfinger.x, event.tfinger.y) * drawable};
    }
    default:
      return std::nullopt;
  }
}

void PointerInput::route(const Event& event, platform::Engine& engine,
                         const std::vector<platform::LaidOutWidget>& widgets) {
  platform::GameObject* target = platform::pressTargetAt(widgets, event.pixel);
  if (event.down) {
    button_ = {};
    area_ = {};
    if (!target) return;
    if (auto* button = target->getComponent<platform::Button>()) {
      button_ = button;
    } else if (auto* area = target->getComponent<platform::PointerArea>()) {
      area_ = area;
      engine.input().pointerDown(*area);
    }
    return;
  }
  if (auto* button = button_.get(); button && target == &button->gameObject())
    engine.input().press(*button);
  if (auto* area = area_.get()) engine.input().pointerUp(*area);
  button_ = {};
  area_ = {};
}

}  // namespace app
