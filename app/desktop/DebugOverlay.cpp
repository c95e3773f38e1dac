#include "app/desktop/DebugOverlay.h"

#include <cmath>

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

DebugOverlay::Sheet DebugOverlay::layOut(const platform::DebugPanel& panel, Vec2 screen) const {
  Sheet sheet;
  sheet.scale = screen.x / kReferenceWidth;
  const float s = sheet.scale;
  sheet.rect = {kMargin * s, kMargin * 3 * s, screen.x - 2 * kMargin * s,
                screen.y - kMargin * 6 * s};
  float y = sheet.rect.y + kPadding * s;
  const float x = sheet.rect.x + kPadding * s, width = sheet.rect.width - 2 * kPadding * s;
  sheet.rows.push_back({{x, y, width, kLineHeight * s}, std::string("Debug: ") + kPage, false});
  y += (kLineHeight + kGap) * s;
  for (const auto* entry : panel.page(kPage)) {
    const float h = (entry->isButton() ? kButtonHeight : kLineHeight) * s;
    sheet.rows.push_back({{x, y, width, h}, entry->text, entry->isButton()});
    y += h + kGap * s;
  }
  return sheet;
}

void DebugOverlay::draw(const platform::DebugPanel& panel, Vec2 screen, UiRenderer& ui,
                        TextRenderer& texts) const {
  const Sheet sheet = layOut(panel, screen);
  ui.begin(screen);
  ui.drawShadow(sheet.rect, 24 * sheet.scale, 16 * sheet.scale, 0.4f);
  ui.drawPanel(sheet.rect, {0.09f, 0.1f, 0.14f, 0.94f}, 24 * sheet.scale);
  for (std::size_t i = 0; i < sheet.rows.size(); ++i) {
    const Row& row = sheet.rows[i];
    if (row.button) ui.drawPanel(row.rect, {0.25f, 0.45f, 0.9f, 1}, 14 * sheet.scale);
    TextRenderer::Request request;
    request.text = row.text;
    request.pixelSize =
        static_cast<int>(std::lround((i == 0 ? kTitleSize : kTextSize) * sheet.scale));
    request.bold = i == 0 || row.button;
    request.align = row.button ? platform::TextAlign::Center : platform::TextAlign::Left;
    request.maxWidth = static_cast<int>(row.rect.width);
    if (const GlTexture* t = texts.render(request))
      ui.drawText(*t, row.rect, request.align, 1, 1, std::round(2 * sheet.scale));
  }
}

bool DebugOverlay::press(platform::DebugPanel& panel, platform::Engine& engine, Vec2 screen,
                         Vec2 pixel) const {
  const Sheet sheet = layOut(panel, screen);
  if (!sheet.rect.contains(pixel)) return false;
  for (const Row& row : sheet.rows)
    if (row.button && row.rect.contains(pixel))
      engine.mainThread().post([&panel, label = row.text] { panel.pressButton(kPage, label); });
  return true;
}

}  // namespace app
