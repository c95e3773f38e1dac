#pragma once
#include <string>
#include <vector>

#include "platform/DebugPanel.h"
#include "platform/UiLayout.h"

namespace platform {
class Engine;
}

namespace app {

class TextRenderer;
class UiRenderer;

// The open debug panel, drawn over the game: a dark sheet listing the entries of its
// "Game Data" page in order, lines as text and buttons as pressable rows.
class DebugOverlay {
 public:
  static constexpr const char* kPage = "Game Data";

  void draw(const platform::DebugPanel& panel, platform::Vec2 screen, UiRenderer& ui,
            TextRenderer& texts) const;
  // A press at the pixel of a screen of that size while the panel is open: one on a button row
  // presses that button at the start of the next frame, as other input arrives. Returns whether the
  // sheet took the press (it was on the sheet), so the game below does not see it.
  bool press(platform::DebugPanel& panel, platform::Engine& engine, platform::Vec2 screen,
             platform::Vec2 pixel) const;

 private:
  struct Row {
    platform::ScreenRect rect;
    std::string text;
    bool button;
  };
  struct Sheet {
    platform::ScreenRect rect;
    float scale;
    std::vector<Row> rows;
  };
  Sheet layOut(const platform::DebugPanel& panel, platform::Vec2 screen) const;
};

}  // namespace app
