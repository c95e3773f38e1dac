// hallpass: the game in a window, the headless driver, the screenshot renderer and the
// command-line tools, chosen by the arguments.
#include <iostream>
#include <string>
#include <vector>

#include "app/core/Options.h"
#include "app/desktop/Desktop.h"
#include "app/driver/Driver.h"
#include "app/tools/AutoplayTool.h"
#include "app/tools/BalanceTool.h"
#include "app/tools/ContentTool.h"
#include "app/tools/SaveTool.h"

// Parsing comes first and the path check second, and a failure in either writes to std::cerr and
// returns 2 before a mode starts. Otherwise the exit code is whatever the chosen runner returns,
// so the tools keep their own meanings for 0, 1 and 2.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = app::parseOptions(args, error);
  if (!options) {
    std::cerr << "hallpass: " << error << "\n" << app::usageText();
    return 2;
  }
  // Help returns before checkOptionPaths runs, so a bad folder among the arguments can't keep the
  // usage text from being shown.
  if (options->mode == app::Options::Mode::Help) {
    std::cout << app::usageText();
    return 0;
  }
  if (const std::string fault = app::checkOptionPaths(*options); !fault.empty()) {
    std::cerr << "hallpass: " << fault << "\n";
    return 2;
  }
  switch (options->mode) {
    case app::Options::Mode::Headless:
      return app::runHeadless(*options, std::cin, std::cout, std::cerr,
                              app::offscreenScreenshots(*options));
    case app::Options::Mode::Screenshot:
      return app::runScreenshot(*options);
    case app::Options::Mode::Tool:
      // front() is read without a test, so Tool mode relies on parseOptions having stored at least
      // one word. That word picks the tool and the tool gets the rest: "save check DIR" reaches
      // runSaveTool as "check" and "DIR".
      if (options->toolArgs.front() == "save")
        return app::runSaveTool({options->toolArgs.begin() + 1, options->toolArgs.end()}, std::cout,
                                std::cerr);
      if (options->toolArgs.front() == "check-content")
        return app::runCheckContentTool({options->toolArgs.begin() + 1, options->toolArgs.end()},
                                        std::cout, std::cerr);
      if (options->toolArgs.front() == "autoplay")
        return app::runAutoplayTool({options->toolArgs.begin() + 1, options->toolArgs.end()},
                                    std::cout, std::cerr);
      if (options->toolArgs.front() == "balance")
        return app::runBalanceTool({options->toolArgs.begin() + 1, options->toolArgs.end()},
                                   std::cout, std::cerr);
      if (options->toolArgs.front() == "content")
        return app::runContentTool({options->toolArgs.begin() + 1, options->toolArgs.end()},
                                   std::cout, std::cerr);
      std::cerr << "hallpass: unknown command \"" << options->toolArgs.front() << "\"\n"
                << app::usageText();
      return 2;
    // Window leaves the switch for runDesktop below. Help has already returned above and is listed
    // so that the switch names it too.
    case app::Options::Mode::Window:
    case app::Options::Mode::Help:
      break;
  }
  return app::runDesktop(*options);
}
