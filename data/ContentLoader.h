#pragma once
// Loading a content pack folder (docs/content.md). Loading is reading, then checking, and one
// run reports the findings of both:
// 1. read: every file is parsed and built (templates into the engine first, then the string
//    table, items, chapters and the catalog, which refer to what came before). Every fault
//    of every file is collected: bad JSON, a key twice, a field of the wrong type or unknown
//    name, an unknown enumeration member, a template, item or chapter that does not exist;
// 2. check: checkContent (ContentCheck.h) on the pack as far as it was read. A record that
//    was misread is not checked further, so that one mistake gives one message.
#include <memory>
#include <string>
#include <vector>

#include "data/ContentError.h"
#include "data/ContentPack.h"
#include "data/ContentRules.h"

namespace platform {
class Engine;
}

namespace data {

// Everything one run found about a pack.
struct ContentReport {
  std::unique_ptr<ContentPack> pack;  // as far as it could be read; never null
  std::vector<ContentFault> faults;   // errors and warnings, grouped by file in file order
  bool hasErrors() const;
  std::size_t errorCount() const;
};

// Reads and checks the pack; never throws ContentError.
ContentReport inspectContent(platform::Engine& engine, const std::string& dir,
                             const ContentRules& rules);

// Reads and checks the pack; throws ContentError with every error when it cannot be played
// (warnings do not stop it). The first form knows the platform's component types only.
std::unique_ptr<ContentPack> loadContent(platform::Engine& engine, const std::string& dir);
std::unique_ptr<ContentPack> loadContent(platform::Engine& engine, const std::string& dir,
                                         const ContentRules& rules);

}  // namespace data
