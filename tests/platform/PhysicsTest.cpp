/*
 * Runs small scenes through the engine frame by frame and checks what the physics makes of them:
 * trigger enter and exit calls, which shapes touch, ray casts and falling bodies. The trigger and
 * shape tests place objects, give them colliders and bodies, and mostly read the outcome from a
 * logging component that notes the call, the other object's name and the frame number. Frames have
 * a fixed length, so positions and frame numbers can be worked out in advance. Ray casts query the
 * world directly, without a step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/CapsuleCollider.h"
#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"
#include "platform/RigidBody.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kFrame = 1.0f / 60;

// Writes down the trigger calls its object gets, as "enter Door at 3".
class TriggerLog : public ComponentOf<TriggerLog> {
 public:
  std::vector<std::string> calls;
  // Optional hook with which a test changes the scene from inside a trigger call.
  std::function<void(Collider&)> whenEntered;

 protected:
  void onTriggerEnter(Collider& other) override {
    // Logged before the hook runs, because the hook may destroy the other object or load a scene
    // that replaces this one. Nothing of this component is used once the hook returns.
    write("enter", other);
    if (whenEntered) whenEntered(other);
  }
  void onTriggerExit(Collider& other) override { write("exit", other); }

 private:
  void write(const char* what, Collider& other) {
    // The first step counts as frame 1, so a contact present from the start is logged "at 1".
    calls.push_back(std::string(what) + " " + other.gameObject().name() + " at " +
                    std::to_string(engine().frameCount()));
  }
};

GameObject& placed(Engine& engine, std::string name, Vec3 at, GameObject* parent = nullptr) {
  GameObject& o = engine.create(std::move(name), parent);
  o.transform().setPosition(at);
  return o;
}

// A body that does not fall, like the student.
RigidBody& floatingBody(GameObject& o) {
  auto& body = o.addComponent<RigidBody>();
  body.useGravity = false;
  return body;
}

// Colliders are triggers unless a test asks for solid ones; the logs below depend on at least one
// trigger in a pair.
BoxCollider& box(GameObject& o, bool trigger = true) {
  auto& c = o.addComponent<BoxCollider>();
  c.isTrigger = trigger;
  return c;
}

CapsuleCollider& capsule(GameObject& o, bool trigger = true) {
  auto& c = o.addComponent<CapsuleCollider>();
  c.isTrigger = trigger;
  return c;
}

void runFrames(Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) engine.step(kFrame);
}

// --- Trigger contacts --------------------------------------------------------------------

TEST(PhysicsTriggers, ABodyPassingThroughATriggerEntersOnceAndExitsOnce) {
  Engine engine;
  GameObject& student = placed(engine, "Student", {-3, 0, 0});
  floatingBody(student).velocity = {18, 0, 0};  // 0.3 a frame
  capsule(student);
  auto& studentLog = student.addComponent<TriggerLog>();
  GameObject& door = placed(engine, "Door", {0, 0, 0});
  box(door);
  auto& doorLog = door.addComponent<TriggerLog>();

  // Twenty frames carry the student from x = -3 to x = 3. The positions nearest the limits are
  // -1.2 and -0.9 going in and 0.9 and 1.2 coming out, so rounding cannot move a call to another
  // frame.
  runFrames(engine, 20);

  // The capsule (radius 0.5) reaches the box (half width 0.5) from x = -1 to x = 1:
  // x = -0.9 at frame 7 up to x = 0.9 at frame 13.
  EXPECT_THAT(studentLog.calls, ElementsAre("enter Door at 7", "exit Door at 14"));
  EXPECT_THAT(doorLog.calls, ElementsAre("enter Student at 7", "exit Student at 14"));
}

// The boxes overlap in all the cases, so whether a call comes depends on the rule alone: at least
// one trigger, at least one body, and not the same body on both sides.
TEST(PhysicsTriggers, APairCountsWithATriggerOnEitherSideAndABodyNotShared) {
  struct Side {
    bool trigger;
    bool body;
  };
  struct Case {
    const char* what;
    Side a, b;
    // Puts both objects under a parent that has the body; neither has one of its own then.
    bool sameBody;
    bool counts;
  };
  const Case cases[] = {
      {"a body's trigger and a static trigger", {true, true}, {true, false}, false, true},
      {"a body's solid collider and a static trigger", {false, true}, {true, false}, false, true},
      {"a body's trigger and a static solid collider", {true, true}, {false, false}, false, true},
      {"triggers of two bodies", {true, true}, {true, true}, false, true},
      {"two solid colliders", {false, true}, {false, false}, false, false},
      {"two triggers without a body", {true, false}, {true, false}, false, false},
      {"two triggers of one body", {true, false}, {true, false}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;
    GameObject* holder = nullptr;
    if (c.sameBody) {
      holder = &placed(engine, "Holder", {0, 0, 0});
      floatingBody(*holder);
    }
    GameObject& a = placed(engine, "A", {0, 0, 0}, holder);
    // Unit boxes half a unit apart overlap by half their width, far from any rounding at the edge.
    GameObject& b = placed(engine, "B", {0.5f, 0, 0}, holder);
    for (auto [o, side] : {std::pair{&a, c.a}, std::pair{&b, c.b}}) {
      box(*o, side.trigger);
      // Added after the collider, so the pairing must not depend on the body being there first.
      if (side.body) floatingBody(*o);
    }
    auto& log = a.addComponent<TriggerLog>();
    runFrames(engine, 1);
    if (c.counts) {
      EXPECT_THAT(log.calls, ElementsAre("enter B at 1"));
    } else {
      // One frame is enough: the cases that count report on the first.
      EXPECT_THAT(log.calls, IsEmpty());
    }
  }
}

TEST(PhysicsTriggers, AChildColliderReportsToItsObjectAndToTheBodysObject) {
  Engine engine;
  GameObject& student = placed(engine, "Student", {0, 0, 0});
  floatingBody(student);
  auto& studentLog = student.addComponent<TriggerLog>();
  GameObject& feet = placed(engine, "Feet", {0, 0, 0}, &student);
  capsule(feet);
  auto& feetLog = feet.addComponent<TriggerLog>();
  GameObject& door = placed(engine, "Door", {0, 0, 0});
  box(door);
  // The door hears of Feet, the object that has the collider, and not of Student, although the
  // student holds the body and gets calls as well.
  auto& doorLog = door.addComponent<TriggerLog>();

  runFrames(engine, 1);
  // Moving the parent takes the child collider along, five units away from the door, which ends
  // the contact on the next frame.
  student.transform().setPosition({5, 0, 0});
  runFrames(engine, 1);

  EXPECT_THAT(studentLog.calls, ElementsAre("enter Door at 1", "exit Door at 2"));
  EXPECT_THAT(feetLog.calls, ElementsAre("enter Door at 1", "exit Door at 2"));
  EXPECT_THAT(doorLog.calls, ElementsAre("enter Feet at 1", "exit Feet at 2"));
}

TEST(PhysicsTriggers, DestroyingTheOtherObjectOnEnterEndsTheContactWithoutExit) {
  Engine engine;
  GameObject& student = placed(engine, "Student", {0, 0, 0});
  floatingBody(student);
  capsule(student);
  auto& log = student.addComponent<TriggerLog>();
  // Destroys the arrow while its enter call is still being handled. Two more frames follow, in
  // which a late exit or a use of the destroyed collider would show up.
  log.whenEntered = [&](Collider& other) { engine.destroy(other.gameObject()); };
  box(placed(engine, "Arrow", {0, 0, 0}));

  runFrames(engine, 3);

  // The student has a capsule, so the arrow's box was the one box in the scene.
  EXPECT_EQ(engine.findComponent<BoxCollider>(true), nullptr);
  EXPECT_THAT(log.calls, ElementsAre("enter Arrow at 1"));
}

TEST(PhysicsTriggers, ColliderHiddenByACallbackGetsAndCausesNoPendingCalls) {
  Engine engine;
  GameObject& student = placed(engine, "Student", {0, 0, 0});
  floatingBody(student);
  capsule(student);
  auto& log = student.addComponent<TriggerLog>();
  // A second log on the same object, added after the first. It shows that calls still due for the
  // same contact are dropped too, not just those of the next contact.
  auto& laterLog = student.addComponent<TriggerLog>();
  GameObject& left = placed(engine, "Left", {-0.5f, 0, 0});
  box(left);
  auto& leftLog = left.addComponent<TriggerLog>();
  GameObject& right = placed(engine, "Right", {0.5f, 0, 0});
  box(right);
  auto& rightLog = right.addComponent<TriggerLog>();
  // The capsule touches both boxes at once. The expected log also fixes the order: Left is
  // reported before Right, and the student is told before the box is.
  log.whenEntered = [&](Collider&) {
    left.setActive(false);
    right.setActive(false);
  };

  runFrames(engine, 1);

  EXPECT_THAT(log.calls, ElementsAre("enter Left at 1"));
  EXPECT_THAT(laterLog.calls, IsEmpty());
  EXPECT_THAT(leftLog.calls, IsEmpty());
  EXPECT_THAT(rightLog.calls, IsEmpty());
}

TEST(PhysicsTriggers, ASceneLoadedInsideACallbackFreesTheCollidersSafely) {
  Engine engine;
  int enters = 0;
  engine.scenes().add("Hall", [&](Engine& e) {
    GameObject& student = placed(e, "Student", {0, 0, 0});
    floatingBody(student);
    capsule(student);
    // Loading the other scene from here removes the student, this component and both boxes while
    // the contact with the second box is still to be reported. A second enter would raise the
    // count to 2.
    student.addComponent<TriggerLog>().whenEntered = [&](Collider&) {
      ++enters;
      e.loadSceneNow("Empty");
    };
    box(placed(e, "Stairs", {0, 0, 0}));
    box(placed(e, "Door", {0, 0, 0}));
  });
  engine.scenes().add("Empty", [](Engine&) {});
  engine.loadSceneNow("Hall");

  // The second frame steps the new, empty scene, where a contact kept from the old one would
  // surface.
  runFrames(engine, 2);

  EXPECT_EQ(enters, 1);
  EXPECT_EQ(engine.findComponent<Collider>(true), nullptr);
}

TEST(PhysicsTriggers, AColliderThatGoesAwayLeavesWithoutExitAndReentersWhenBack) {
  Engine engine;
  GameObject& student = placed(engine, "Student", {0, 0, 0});
  floatingBody(student);
  CapsuleCollider& feet = capsule(student);
  auto& log = student.addComponent<TriggerLog>();
  GameObject& door = placed(engine, "Door", {0, 0, 0});
  box(door);

  runFrames(engine, 1);
  // Two ways to go away are tried in turn: the door's whole object is switched off for frame 2,
  // then the student's collider alone for frame 4. Neither logs an exit, and both returns log a
  // fresh enter, on frames 3 and 5.
  door.setActive(false);
  runFrames(engine, 1);
  door.setActive(true);
  runFrames(engine, 1);
  feet.setEnabled(false);
  runFrames(engine, 1);
  feet.setEnabled(true);
  runFrames(engine, 1);

  EXPECT_THAT(log.calls, ElementsAre("enter Door at 1", "enter Door at 3", "enter Door at 5"));
}

// --- Shapes ------------------------------------------------------------------------------

enum class Kind { Box, Capsule };

void addShape(GameObject& o, Kind kind) {
  if (kind == Kind::Box) {
    box(o);
  } else {
    capsule(o);
  }
}

TEST(PhysicsShapes, ShapesTouchWhereTheyReallyMeet) {
  struct Case {
    const char* what;
    Kind mover;
    Vec3 at;
    Vec3 degrees;
    Vec3 scale;
    Kind against;  // a unit box or a standing capsule (radius 0.5, height 2) at the origin
    bool touches;
  };
  const Vec3 upright(0), unscaled(1);
  // The case off the box's edge tells real shapes from bounds. At (0.9, 0.9) the capsule's axis is
  // 0.4 from the edge in x and in z, about 0.57 in a straight line and more than the radius of
  // 0.5, though the bounds overlap.
  const Case cases[] = {
      {"capsule beside the box, a little apart",
       Kind::Capsule,
       {1.05f, 0, 0},
       upright,
       unscaled,
       Kind::Box,
       false},
      {"capsule beside the box, overlapping",
       Kind::Capsule,
       {0.95f, 0, 0},
       upright,
       unscaled,
       Kind::Box,
       true},
      {"capsule off the box's edge, within its bounds",
       Kind::Capsule,
       {0.9f, 0, 0.9f},
       upright,
       unscaled,
       Kind::Box,
       false},
      {"capsule's end cap above the box",
       Kind::Capsule,
       {0, 1.9f, 0},
       upright,
       unscaled,
       Kind::Box,
       false},
      {"capsule's end cap dipping into the box",
       Kind::Capsule,
       {0, 1.45f, 0},
       upright,
       unscaled,
       Kind::Box,
       true},
      {"capsule lying along x reaches the box",
       Kind::Capsule,
       {1.4f, 0, 0},
       {0, 0, 90},
       unscaled,
       Kind::Box,
       true},
      {"capsule standing there does not",
       Kind::Capsule,
       {1.4f, 0, 0},
       upright,
       unscaled,
       Kind::Box,
       false},
      {"capsule widened by x scale",
       Kind::Capsule,
       {1.3f, 0, 0},
       upright,
       {2, 1, 1},
       Kind::Box,
       true},
      {"capsule lengthened by y scale",
       Kind::Capsule,
       {0, 2.2f, 0},
       upright,
       {1, 2, 1},
       Kind::Box,
       true},
      {"capsules side by side, overlapping",
       Kind::Capsule,
       {0.9f, 0, 0},
       upright,
       unscaled,
       Kind::Capsule,
       true},
      {"capsules side by side, apart",
       Kind::Capsule,
       {1.1f, 0, 0},
       upright,
       unscaled,
       Kind::Capsule,
       false},
      {"capsules end to end, apart",
       Kind::Capsule,
       {0, 2.1f, 0},
       upright,
       unscaled,
       Kind::Capsule,
       false},
      {"capsules crossing",
       Kind::Capsule,
       {0.95f, 0, 0},
       {90, 0, 0},
       unscaled,
       Kind::Capsule,
       true},
      {"boxes apart", Kind::Box, {1.15f, 0, 0}, upright, unscaled, Kind::Box, false},
      {"box turned, its corners' bounds overlapping",
       Kind::Box,
       {1.15f, 0, 0},
       {0, 45, 0},
       unscaled,
       Kind::Box,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;
    GameObject& mover = placed(engine, "Mover", c.at);
    // A quarter turn about z lays the capsule along x, where it reaches 1 instead of 0.5, so from
    // 1.4 it gets to 0.4, inside the box. A box turned by 45 degrees reaches about 0.71 with its
    // corner, from 1.15 to about 0.44.
    mover.transform().setLocalEulerAngles(c.degrees);
    // Scaling x by 2 makes the capsule's radius 1, and from 1.3 it reaches 0.3. Scaling y by 2
    // makes its half height 2, and from 2.2 it reaches down to 0.2.
    mover.transform().setLocalScale(c.scale);
    floatingBody(mover);
    addShape(mover, c.mover);
    GameObject& target = placed(engine, "Target", {0, 0, 0});
    addShape(target, c.against);
    auto& log = target.addComponent<TriggerLog>();

    runFrames(engine, 1);

    // Both shapes are triggers and the mover has a body, so a call on the first frame means that
    // the shapes touch.
    EXPECT_EQ(!log.calls.empty(), c.touches);
  }
}

// --- Ray casts ---------------------------------------------------------------------------

class PhysicsRaycast : public ::testing::Test {
 protected:
  PhysicsRaycast() {
    box(placed(engine, "Near", {5, 0, 0}), false);
    // The one collider put on layer 3; the mask 1 << 3 in the table therefore passes over Near and
    // Pole.
    box(placed(engine, "Far", {10, 0, 0}), false).gameObject().setLayer(3);
    // A trigger, unlike the two solid boxes, so rays are shown to hit both sorts.
    capsule(placed(engine, "Pole", {15, 0, 0}));
  }
  Engine engine;
};

TEST_F(PhysicsRaycast, TheNearestColliderOnTheMaskedLayersWithinReachIsHit) {
  const float kFar = 100;
  struct Case {
    const char* what;
    Vec3 origin;
    Vec3 direction;
    float maxDistance;
    int layerMask;
    const char* hit;  // nullptr: a miss
    float distance;
  };
  // Boxes are hit at their near face: Near at 5 - 0.5 = 4.5 and Far at 9.5, which is 4.5 again for
  // a ray starting inside Near at 5. Pole's side lies at 14.5, 2.5 from x = 12, and its top at y =
  // 1, 4 below the ray's start. A height of 1.2 clears both boxes and the pole.
  const Case cases[] = {
      {"the nearest of three in line", {0, 0, 0}, {2, 0, 0}, kFar, ~0, "Near", 4.5f},
      {"a mask without the nearest's layer", {0, 0, 0}, {1, 0, 0}, kFar, 1 << 3, "Far", 9.5f},
      {"too short to reach", {0, 0, 0}, {1, 0, 0}, 4, ~0, nullptr, 0},
      {"pointing away", {0, 0, 0}, {-1, 0, 0}, kFar, ~0, nullptr, 0},
      {"passing above them all", {0, 1.2f, 0}, {1, 0, 0}, kFar, ~0, nullptr, 0},
      {"from inside a box, which it ignores", {5, 0, 0}, {1, 0, 0}, kFar, ~0, "Far", 4.5f},
      {"a trigger capsule's side", {12, 0, 0}, {1, 0, 0}, kFar, ~0, "Pole", 2.5f},
      {"a capsule's end cap", {15, 5, 0}, {0, -1, 0}, kFar, ~0, "Pole", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto hit = engine.physics().raycast(c.origin, c.direction, c.maxDistance, c.layerMask);
    // Expected misses are settled first, since there is no name or distance to compare.
    if (!c.hit) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name(), c.hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    // The direction is normalized because one case passes a vector of length 2. Distances are in
    // world units, not multiples of that vector.
    const Vec3 expected = c.origin + glm::normalize(c.direction) * c.distance;
    EXPECT_NEAR(glm::distance(hit->point, expected), 0, 1e-4f);
  }
}

TEST_F(PhysicsRaycast, AZeroDirectionIsRefused) {
  EXPECT_THROW(engine.physics().raycast({0, 0, 0}, {0, 0, 0}, 10), std::invalid_argument);
}

// --- Gravity -----------------------------------------------------------------------------

TEST(PhysicsGravity, ABodyFallsHalfGTSquaredOnTheGameClock) {
  Engine engine;
  GameObject& faller = placed(engine, "Faller", {0, 10, 0});
  RigidBody& falling = faller.addComponent<RigidBody>();
  GameObject& floater = placed(engine, "Floater", {0, 10, 0});
  floatingBody(floater);
  GameObject& carried = placed(engine, "Carried", {0, 10, 0});
  // Gravity is left as it was for this body, so it is being kinematic that must keep it in place.
  carried.addComponent<RigidBody>().isKinematic = true;

  runFrames(engine, 60);  // one second

  // The fall in one second is 4.905, down to 5.095. The tolerance is tight enough to tell how the
  // step integrates: adding the new velocity times the frame would give about 4.987, and the old
  // velocity about 4.823, so the half g t squared term has to be in each step.
  EXPECT_NEAR(faller.transform().position().y, 10 - 9.81f / 2, 1e-3f);
  EXPECT_NEAR(falling.velocity.y, -9.81f, 1e-3f);
  // Compared exactly, since a body that does not move should not gather even a rounding error.
  EXPECT_EQ(floater.transform().position().y, 10);
  EXPECT_EQ(carried.transform().position().y, 10);
}

}  // namespace
}  // namespace platform
