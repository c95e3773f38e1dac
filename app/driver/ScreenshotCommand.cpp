// screenshot FILE: the frame as a player sees it now, drawn by the executable's renderer.
#include "app/driver/Commands.h"
#include "app/driver/DriverCommands.h"
#include "platform/Engine.h"

namespace app {

void registerScreenshotCommands(CommandRegistry& commands) {
  commands.add("screenshot", [](DriverContext& context, const std::string& file) {
    if (file.empty()) throw CommandError("screenshot needs the FILE to write the PNG to");
    if (!context.screenshot)
      throw CommandError(
          "screenshots need the hallpass executable (its off-screen renderer); this driver "
          "runs without one");
    const PictureSize size = context.screenshot(context.engine, file);
    return Json{{"file", file},
                {"width", size.width},
                {"height", size.height},
                {"frame", context.engine.frameCount()}};
  });
}

}  // namespace app
