#include "app/tools/ContentTool.h"

#include <ostream>

#include "app/core/ContentFolder.h"
#include "app/core/GameSession.h"
#include "data/ContentLoader.h"
#include "platform/Engine.h"

namespace app {

int runContentTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() > 1) {
    err << "hallpass: usage: hallpass check-content [DIR]\n";
    return 2;
  }
  const std::string dir = args.empty() ? shippedContentDir() : args.front();
  platform::Engine engine;
  try {
    const auto pack = data::loadContent(engine, dir, templateComponents());
    out << "content OK: " << pack->chapters.size() << " chapters, " << pack->items.size()
        << " items, " << pack->templates.size() << " templates, " << pack->texts.size()
        << " texts in " << dir << "\n";
    return 0;
  } catch (const data::ContentError& e) {
    for (const auto& message : e.messages()) out << message << '\n';
    err << "hallpass: the content pack " << dir << " has " << e.messages().size()
        << (e.messages().size() == 1 ? " problem\n" : " problems\n");
    return 1;
  }
}

}  // namespace app
