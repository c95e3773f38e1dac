#pragma once
// Placeholder until the physics pass lands: the engine calls step once per frame.
namespace platform {

class Engine;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine) : engine_(engine) {}
  void step(float frameTime);

 private:
  Engine& engine_;
};

}  // namespace platform
