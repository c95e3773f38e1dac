/*
 * Keeps the driver's handlers by name, refusing a second one because emplace would silently keep
 * the first.
 */
#include "app/driver/Commands.h"

namespace app {

void CommandRegistry::add(std::string name, CommandHandler handler) {
  if (handlers_.count(name))
    throw std::logic_error("the driver command \"" + name +
                           "\" is registered twice; see app/driver/DriverCommands.cpp");
  handlers_.emplace(std::move(name), std::move(handler));
}

const CommandHandler* CommandRegistry::find(const std::string& name) const {
  auto it = handlers_.find(name);
  // The pointer leads into the map and stays valid as more commands are added.
  return it == handlers_.end() ? nullptr : &it->second;
}

std::vector<std::string> CommandRegistry::names() const {
  std::vector<std::string> names;
  for (const auto& [name, handler] : handlers_) names.push_back(name);
  return names;
}

}  // namespace app
