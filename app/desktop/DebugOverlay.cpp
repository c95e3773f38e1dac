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
  sheet.rect = {kMargin * s, kMargin * 3 * s, screen.x - 2 * kMargin * s,
                screen.y - kMargin * 6 * s};
  const float x = sheet.rect.x + kPadding * s, width = sheet.rect.width - 2 * kPadding * s;
  float y = sheet.rect.y + kPadding * s;
  auto add = [&](std::string text, bool button, bool title) {
    TextRenderer::Request request;
    request.text = std::move(text);
    request.pixelSize = static_cast<int>(std::lround((title ? kTitleSize : kTextSize) * s));
    request.bold = title || button;
    request.align = button ? platform::TextAlign::Center : platform::TextAlign::Left;
    request.maxWidth = static_cast<int>(width);
    const GlTexture* label = texts.render(request);
    float h = (button ? kButtonHeight : kLineHeight) * s;
    if (label) h = std::max(h, static_cast<float>(label->height()) + kGap * s);
    sheet.rows.push_back({{x, y, width, h}, request.text, button, label});
    y += h + kGap * s;
  };
  add(std::string("Debug: ") + kPage, false, true);
  for (const auto* entry : panel.page(kPage)) add(entry->text, entry->isButton(), false);
  return sheet;
}

void DebugOverlay::draw(const platform::DebugPanel& panel, Vec2 screen, UiRenderer& ui,
                        TextRenderer& texts) {
  drawn_ = layOut(panel, screen, texts);
  const float s = drawn_.scale;
  ui.begin(screen);
  ui.drawShadow(drawn_.rect, 24 * s, 16 * s, 0.4f);
  ui.drawPanel(drawn_.rect, {0.09f, 0.1f, 0.14f, 0.94f}, 24 * s);
  for (const Row& row : drawn_.rows) {
    if (row.button) ui.drawPanel(row.rect, {0.25f, 0.45f, 0.9f, 1}, 14 * s);
    if (row.label)
      ui.drawText(*row.label, row.rect,
                  row.button ? platform::TextAlign::Center : platform::TextAlign::Left, 1, 1,
                  std::round(2 * s));
  }
}

bool DebugOverlay::press(platform::DebugPanel& panel, platform::Engine& engine, Vec2 pixel) const {
  if (!drawn_.rect.contains(pixel)) return false;
  for (const Row& row : drawn_.rows)
    if (row.button && row.rect.contains(pixel))
      engine.mainThread().post([&panel, label = row.text] { panel.pressButton(kPage, label); });
  return true;
}

}  // namespace app
