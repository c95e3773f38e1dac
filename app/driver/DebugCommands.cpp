// debug LABEL, debug-lines: the debug panel's "Game Data" page, as a tester would use it.
#include "app/driver/Commands.h"
#include "app/driver/DriverCommands.h"
#include "app/driver/GameClock.h"
#include "platform/AdsKit.h"
#include "platform/Engine.h"
#include "services/GameDataDebugPage.h"

namespace app {

namespace {

using Vantorel::Managers::GameDataDebugPage;

Json debugLines(DriverContext& context, const std::string&) {
  Json lines = Json::array();
  for (const auto* entry : context.engine.ads().debugPanel().page(GameDataDebugPage::kPage))
    lines.push_back(Json{{"kind", entry->isButton() ? "button" : "line"}, {"text", entry->text}});
  return Json{{"page", GameDataDebugPage::kPage}, {"lines", std::move(lines)}};
}

// Presses the button between frames, as a front end does, then runs one frame so its effects
// (a scene load) are seen.
Json pressDebugButton(DriverContext& context, const std::string& label) {
  if (label.empty())
    throw CommandError("debug needs the label of a button of the \"Game Data\" page");
  if (!context.engine.ads().debugPanel().pressButton(GameDataDebugPage::kPage, label))
    throw CommandError("the \"Game Data\" page has no button labelled \"" + label +
                       "\"; debug-lines lists its buttons");
  Json answer{{"pressed", label}};
  appendFields(answer, runFrames(context.engine, 1));
  return answer;
}

}  // namespace

void registerDebugCommands(CommandRegistry& commands) {
  commands.add("debug-lines", debugLines);
  commands.add("debug", pressDebugButton);
}

}  // namespace app
