#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class Engine;

// Scene builders by scene name. A builder creates the scene's objects and components as an
// author would have set them; the engine wakes them (onCreate, onEnable) only after the
// builder returns, so every reference is in place first.
class SceneRegistry {
 public:
  using Builder = std::function<void(Engine&)>;

  void add(std::string name, Builder builder);
  bool has(const std::string& name) const { return builders_.count(name) != 0; }
  const Builder& builder(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Builder> builders_;
};

}  // namespace platform
