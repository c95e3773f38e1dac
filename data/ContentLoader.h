#pragma once
// Loading a content pack folder (docs/content.md). Loading is reading, then checking:
// 1. read: every file is parsed and built (templates into the engine first, then the string
//    table, items, chapters and the catalog, which refer to what came before). Every fault
//    of every file is collected: bad JSON, a field of the wrong type or unknown name, an
//    unknown enumeration member, a template, item or chapter that does not exist;
// 2. check: checkContent (ContentCheck.h) on the built pack.
// Either stage ends in a ContentError with all of its messages; the check runs only on a
// pack that read cleanly.
#include <memory>
#include <string>

#include "data/ContentError.h"
#include "data/ContentPack.h"
#include "data/TemplateComponents.h"

namespace platform {
class Engine;
}

namespace data {

// Reads the pack (stage 1 only), with the component types of components.
std::unique_ptr<ContentPack> readContent(platform::Engine& engine, const std::string& dir,
                                         const TemplateComponents& components);

// Reads and checks the pack; throws ContentError with every message when it cannot be
// played. The first form knows the platform's component types only.
std::unique_ptr<ContentPack> loadContent(platform::Engine& engine, const std::string& dir);
std::unique_ptr<ContentPack> loadContent(platform::Engine& engine, const std::string& dir,
                                         const TemplateComponents& components);

}  // namespace data
