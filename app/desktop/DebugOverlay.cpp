/*
 * Draws the debug panel as a scrollable sheet of text and button rows and finds which button a
 * press hits. Each draw lays the rows out anew and keeps the result, and a press is tested against
 * that kept layout, so it matches what the player last saw. Sizes are written for a screen 720
 * wide and scaled to the real width.
 */
#include "app/desktop/DebugOverlay.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/GlTexture.h"
#include "app/desktop/TextRenderer.h"
#include "app/desktop/UiRenderer.h"
#include "platform/Engine.h"

namespace app {

using platform::ScreenRect;
using platform::Vec2;

namespace {

constexpr float kReferenceWidth = 720;
constexpr float kMargin = 24, kPadding = 20, kLineHeight = 44, kButtonHeight = 64, kGap = 10;
constexpr float kTitleSize = 30, kTextSize = 24;

}  // namespace

DebugOverlay::Sheet DebugOverlay::layOut(const platform::DebugPanel& panel, Vec2 screen,
                                         TextRenderer& texts) const {
  Sheet sheet;
  sheet.scale = screen.x / kReferenceWidth;
  const float s = sheet.scale;
  // On a screen 1080 wide the scale is 1.5 and the side margin 36 pixels. Three margins are left
  // free above and three below, hence the six taken from the height.
  sheet.rect = {kMargin * s, kMargin * 3 * s, screen.x - 2 * kMargin * s,
                screen.y - kMargin * 6 * s};
  const float x = sheet.rect.x + kPadding * s, width = sheet.rect.width - 2 * kPadding * s;
  // scroll_ is kept in unscaled units, so it means the same place in the list at any screen width.
  float y = sheet.rect.y + kPadding * s - scroll_ * s;
  auto add = [&](const std::string& page, std::string text, bool button, bool title) {
    TextRenderer::Request request;
    request.text = std::move(text);
    request.pixelSize = static_cast<int>(std::lround((title ? kTitleSize : kTextSize) * s));
    request.bold = title || button;
    request.align = button ? platform::TextAlign::Center : platform::TextAlign::Left;
    request.maxWidth = static_cast<int>(width);
    request.shadowOffset = static_cast<int>(std::lround(2 * s));
    const GlTexture* label = texts.render(request);
    float h = (button ? kButtonHeight : kLineHeight) * s;
    // A text that wraps makes its row taller than the usual height. The label's height includes
    // the shadow, which is taken off first.
    if (label)
      h = std::max(h, static_cast<float>(label->height() - request.shadowOffset) + kGap * s);
    sheet.rows.push_back({{x, y, width, h}, page, request.text, button, label});
    y += h + kGap * s;
  };
  std::vector<std::string> pages = panel.pageNames();
  // Moves the first page to the front and leaves the others in the order the panel gave.
  std::stable_partition(pages.begin(), pages.end(),
                        [](const std::string& p) { return p == kFirstPage; });
  for (const std::string& page : pages) {
    add(page, "Debug: " + page, false, true);
    for (const auto* entry : panel.page(page)) add(page, entry->text, entry->isButton(), false);
  }
  return sheet;
}

// A row counts only when it fits wholly in the sheet's height. Drawing and pressing both ask this,
// so a row that is not shown cannot be pressed.
bool DebugOverlay::insideSheet(const ScreenRect& row) const {
  return row.y >= drawn_.rect.y && row.y + row.height <= drawn_.rect.y + drawn_.rect.height;
}

void DebugOverlay::draw(const platform::DebugPanel& panel, Vec2 screen, UiRenderer& ui,
                        TextRenderer& texts) {
  drawn_ = layOut(panel, screen, texts);
  const float s = drawn_.scale;
  // Keep the list's ends in reach: no scrolling above its top or past its bottom.
  if (!drawn_.rows.empty()) {
    // Adding the scroll back gives the ends of the unscrolled list. At scale 1, 1000 pixels of
    // rows in 800 of room allow a scroll of at most 200; a list that fits allows 0.
    const float top = drawn_.rows.front().rect.y + scroll_ * s;
    const float bottom = drawn_.rows.back().rect.y + drawn_.rows.back().rect.height + scroll_ * s;
    const float room = drawn_.rect.height - 2 * kPadding * s;
    const float most = std::max(0.0f, (bottom - top) - room) / s;
    const float wanted = std::clamp(scroll_, 0.0f, most);
    if (wanted != scroll_) {
      scroll_ = wanted;
      // The rows' positions include the scroll, so a corrected scroll needs a second layout.
      drawn_ = layOut(panel, screen, texts);
    }
  }
  ui.begin(screen);
  ui.drawShadow(drawn_.rect, 24 * s, 16 * s, 0.4f);
  ui.drawPanel(drawn_.rect, {0.09f, 0.1f, 0.14f, 0.94f}, 24 * s);
  for (const Row& row : drawn_.rows) {
    if (!insideSheet(row.rect)) continue;
    if (row.button) ui.drawPanel(row.rect, {0.25f, 0.45f, 0.9f, 1}, 14 * s);
    if (row.label)
      ui.drawText(*row.label, row.rect,
                  row.button ? platform::TextAlign::Center : platform::TextAlign::Left, 1, 1,
                  static_cast<int>(std::lround(2 * s)));
  }
}

// Posts the button's action to the main thread's queue instead of running it here. Page and label
// are copied into the task, since the next draw replaces the rows; the panel is held by reference
// and must still exist when the task runs. Returns true for any point on the sheet, also between
// buttons.
bool DebugOverlay::press(platform::DebugPanel& panel, platform::Engine& engine, Vec2 pixel) const {
  if (!drawn_.rect.contains(pixel)) return false;
  for (const Row& row : drawn_.rows)
    if (row.button && insideSheet(row.rect) && row.rect.contains(pixel))
      engine.mainThread().post(
          [&panel, page = row.page, label = row.text] { panel.pressButton(page, label); });
  return true;
}

}  // namespace app
