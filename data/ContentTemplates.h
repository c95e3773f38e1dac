#pragma once
// Object templates from the node format of docs/content.md, built into the engine as
// template roots.
#include <map>
#include <string>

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

// Builds each member of a template file (an object of template name -> node) as a template
// root and adds it to templates. A name already in templates is a fault, and the first
// definition stays.
void buildTemplateFile(platform::Engine& engine, ContentNode& file,
                       const TemplateComponents& components, TemplateMap& templates);

// Sets object's transform, flags, mesh and components from node, and builds its children
// under it in file order.
void buildTemplateNode(platform::Engine& engine, platform::GameObject& object, ContentNode& node,
                       const TemplateComponents& components);

}  // namespace data
