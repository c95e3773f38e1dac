// debug LABEL, debug-lines: the debug panel's "Game Data" page, as a tester would use it.
#include "app/driver/Commands.h"
#include "app/driver/DriverCommands.h"
#include "app/driver/GameClock.h"
#include "platform/AdsKit.h"
#include "platform/DebugPanel.h"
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

// While a press reloads the scene, the page is empty until the new scene's store starts (two
// frames); a press sent then waits for the page, this many frames at most.
constexpr long long kFramesToWaitForThePage = 10;

// Presses the button between frames, as a front end does, then runs one frame so its effects
// (a scene load) are seen.
Json pressDebugButton(DriverContext& context, const std::string& label) {
  if (label.empty())
    throw CommandError("debug needs the label of a button of the \"Game Data\" page");
  platform::Engine& engine = context.engine;
  platform::DebugPanel& panel = engine.ads().debugPanel();
  long long waited = 0;
  for (; panel.page(GameDataDebugPage::kPage).empty() && waited < kFramesToWaitForThePage; ++waited)
    runFrames(engine, 1);
  if (panel.page(GameDataDebugPage::kPage).empty())
    throw CommandError("the \"Game Data\" page stayed empty for " + std::to_string(waited) +
                       " frames; the scene \"" + engine.sceneName() +
                       "\" has no game data store to fill it");
  if (!panel.pressButton(GameDataDebugPage::kPage, label))
    throw CommandError("the \"Game Data\" page has no button labelled \"" + label +
                       "\"; debug-lines lists its buttons");
  Json answer{{"pressed", label}};
  appendFields(answer, runFrames(engine, 1));
  answer["frames"] = waited + 1;
  return answer;
}

}  // namespace

void registerDebugCommands(CommandRegistry& commands) {
  commands.add("debug-lines", debugLines);
  commands.add("debug", pressDebugButton);
}

}  // namespace app
