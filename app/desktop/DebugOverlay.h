#pragma once
#include <string>
#include <vector>

#include "platform/DebugPanel.h"
#include "platform/UiLayout.h"

namespace platform {
class Engine;
}

namespace app {

class GlTexture;
class TextRenderer;
class UiRenderer;

// The open debug panel, drawn over the game: a dark sheet listing every page ("Game Data"
// first) with its entries in order, lines as text and buttons as pressable rows. The list
// scrolls; rows outside the sheet are not drawn.
class DebugOverlay {
 public:
  static constexpr const char* kFirstPage = "Game Data";

  // Moves the list by a distance in reference units (positive: further down the list).
  void scrollBy(float distance) { scroll_ += distance; }

  void draw(const platform::DebugPanel& panel, platform::Vec2 screen, UiRenderer& ui,
            TextRenderer& texts);
  // A press at the pixel while the panel is open, on the sheet as last drawn: one on a
  // button row presses that button at the start of the next frame, as other input arrives.
  // Returns whether the sheet took the press (it was on the sheet), so the game below does
  // not see it.
  bool press(platform::DebugPanel& panel, platform::Engine& engine, platform::Vec2 pixel) const;

 private:
  struct Row {
    platform::ScreenRect rect;
    std::string page;
    std::string text;
    bool button;
    const GlTexture* label;
  };
  struct Sheet {
    platform::ScreenRect rect;
    float scale;
    std::vector<Row> rows;
  };
  bool insideSheet(const platform::ScreenRect& row) const;
  // Rows grow to fit their wrapped text.
  Sheet layOut(const platform::DebugPanel& panel, platform::Vec2 screen, TextRenderer& texts) const;

  Sheet drawn_;
  float scroll_ = 0;
};

}  // namespace app
