#pragma once
// Placeholder until the tweens land: the engine calls step once per frame.
namespace platform {

class Engine;

class TweenRunner {
 public:
  explicit TweenRunner(Engine& engine) : engine_(engine) {}
  void step(float frameTime);

 private:
  Engine& engine_;
};

}  // namespace platform
