#pragma once
// Object templates from the node format of docs/content.md, built into the engine as
// template roots.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/ContentReader.h"
#include "data/TemplateComponents.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace data {

using TemplateMap = std::map<std::string, platform::GameObject*, std::less<>>;

// Levels of children a template may have; deeper ones are a fault and are not built (every
// walk over a scene tree is recursive).
inline constexpr std::size_t kMaxTemplateDepth = 32;

// What building the templates learnt about them.
struct BuiltTemplates {
  std::map<std::string, std::string, std::less<>> files;  // template name -> its file
  std::set<std::string, std::less<>> extended;            // templates another extends
};

// Builds every member of the template files (file name and its root: an object of template
// name -> node), in file order, as template roots into templates, resolving extends
// (TemplateResolver.h). A name already defined is a fault, and the first definition stays.
BuiltTemplates buildTemplateFiles(platform::Engine& engine,
                                  const std::vector<std::pair<std::string, ContentDocument>>& files,
                                  const TemplateComponents& components, TemplateMap& templates,
                                  ContentFaults& faults);

// Sets object's transform, flags, mesh and components from node, and builds its children
// under it in file order.
void buildTemplateNode(platform::Engine& engine, platform::GameObject& object, ContentNode& node,
                       const TemplateComponents& components);

}  // namespace data
