/*
 * Registers the commands that report on a run or end it. Each handler checks its argument, then
 * reads or changes the shared DriverContext and returns its answer as JSON; a bad argument leaves
 * by exception before anything is touched.
 */
#include "app/driver/CommandLine.h"
#include "app/driver/Commands.h"
#include "app/driver/DriverCommands.h"
#include "app/driver/RunVerdict.h"
#include "app/driver/StateSnapshot.h"
#include "platform/Engine.h"

namespace app {

void registerReportCommands(CommandRegistry& commands) {
  commands.add("state", [](DriverContext& context, const std::string& argument) {
    expectNoArgument(argument, "state");
    return context.snapshot.take(context.engine);
  });
  commands.add("log", [](DriverContext& context, const std::string& argument) {
    expectNoArgument(argument, "log");
    Json lines = Json::array();
    for (const auto& line : context.engine.log().takeLines())
      lines.push_back(Json{{"level", platform::Log::levelName(line.level)}, {"text", line.text}});
    return Json{{"lines", std::move(lines)}};
  });
  commands.add("expect-log", [](DriverContext& context, const std::string& text) {
    // An empty text is found in every string, so it would declare every error as expected.
    if (text.empty())
      throw CommandError(
          "expect-log needs the TEXT of the error it declares, e.g. expect-log "
          "\"cannot be played\"");
    // A count of 0 is not a failure here, as a matching error may still be logged later;
    // RunVerdict::summary judges it.
    return Json{{"expected", text}, {"matched", context.verdict.expectLog(text)}};
  });
  commands.add("quit", [](DriverContext& context, const std::string& argument) {
    expectNoArgument(argument, "quit");
    context.quitRequested = true;
    return Json::object();
  });
}

}  // namespace app
