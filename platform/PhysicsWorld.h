#pragma once
// Gravity, trigger contacts and ray casts for the scene's rigid bodies and colliders. The
// engine calls step once per frame, after tweens and before end-of-frame routines.
//
// Rules:
// - Colliders and rigid bodies take part while shown and enabled: they join the world in
//   onEnable and leave it in onDisable.
// - Gravity (-9.81 on y) speeds up every body with useGravity that is not kinematic, and
//   every body that is not kinematic moves by its velocity. There is no collision response:
//   bodies pass through colliders, which only report contacts.
// - Shapes touch when they overlap or just touch. A box counts as the world-space
//   axis-aligned box around its turned corners (exact unturned, looser when turned); a
//   capsule and a box touch when the capsule's segment comes within its radius of the box;
//   two capsules when their segments come within the sum of the radii.
// - A pair counts when at least one of the two is a trigger and at least one belongs to a
//   rigid body (Collider::attachedRigidBody), and not when both belong to the same body.
//   Only pairs with a body on one side are tested, so a static collider costs one shape per
//   step, and none while no body has a collider.
// - Each step compares the counted touching pairs with the last step's. A new pair calls
//   onTriggerEnter(other collider) on every enabled component of each collider's object,
//   then of its body's object when that is an ancestor; a pair that stopped counting calls
//   onTriggerExit likewise. Exits go first, then enters, each in the order the colliders
//   joined the world.
// - A collider that goes away (hidden, disabled, destroyed) ends its contacts with no exit
//   call, and gets and causes no further calls in the step. Shapes are taken before the
//   first call: what the callbacks move, create or show is seen in the next step.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/Weak.h"

namespace platform {

class Collider;
class Engine;
class RigidBody;

struct RayHit {
  Collider* collider;
  Vec3 point;
  float distance;
};

class PhysicsWorld {
 public:
  static constexpr float kGravity = -9.81f;

  explicit PhysicsWorld(Engine&) {}
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Moves the bodies, then calls the trigger enters and exits.
  void step(float frameTime);

  // The nearest collider on the ray within maxDistance, triggers included, among those on
  // layers whose bit is set in layerMask. A collider the ray starts inside is not hit, so a
  // ray cast from within an object's own collider sees past it. direction need not be of
  // unit length, but must not be zero.
  std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                int layerMask = ~0) const;

 private:
  friend class Collider;
  friend class RigidBody;

  // Two colliders touching; first is the one that joined the world first.
  struct Contact {
    Collider* first;
    Collider* second;
    std::uint64_t firstRegistration;
    std::uint64_t secondRegistration;
    Weak<RigidBody> firstBody;
    Weak<RigidBody> secondBody;
  };

  void registerCollider(Collider& collider);
  void unregisterCollider(Collider& collider);
  void registerBody(RigidBody& body);
  void unregisterBody(RigidBody& body);

  void moveBodies(float frameTime);
  // The counted touching pairs, in no particular order.
  std::vector<Contact> findContacts() const;
  RigidBody* bodyOf(const Collider& collider) const;
  void callTriggers(const std::vector<Contact>& started, const std::vector<Contact>& ended);

  std::vector<Collider*> colliders_;
  std::vector<RigidBody*> bodies_;
  std::vector<Contact> contacts_;
  std::uint64_t nextRegistration_ = 1;
};

}  // namespace platform
