#pragma once
// What the game's own code brings to a content pack: the component types its templates may
// use, and the names it keeps for itself.
#include <string>
#include <vector>

#include "data/TemplateComponents.h"

namespace data {

struct ContentRules {
  TemplateComponents components;
  // The scenes the game registers itself ("Scenes/Start", ...); an outdoor scene of the pack
  // may not take one of these names.
  std::vector<std::string> gameScenes;
};

}  // namespace data
