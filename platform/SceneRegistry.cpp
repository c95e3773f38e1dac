/*
 * Keeps one builder function per scene name and throws on a repeated or unknown name.
 */
#include "platform/SceneRegistry.h"

#include <stdexcept>

namespace platform {

void SceneRegistry::add(std::string name, Builder builder) {
  // Checked first because emplace would silently keep the old builder and drop the new one.
  if (builders_.count(name))
    throw std::logic_error("scene \"" + name +
                           "\" is registered twice; each name needs one builder");
  builders_.emplace(std::move(name), std::move(builder));
}

const SceneRegistry::Builder& SceneRegistry::builder(const std::string& name) const {
  auto it = builders_.find(name);
  if (it == builders_.end())
    throw std::out_of_range("no scene named \"" + name +
                            "\" is registered; register its builder with SceneRegistry::add");
  return it->second;
}

std::vector<std::string> SceneRegistry::names() const {
  std::vector<std::string> out;
  // The map is ordered, so the names come out sorted, not in order of registration.
  for (auto& [name, builder] : builders_) out.push_back(name);
  return out;
}

}  // namespace platform
