/*
 * Moves rigid bodies under gravity, finds which colliders touch, reports the changes to their
 * components, and answers ray casts. A step runs in a fixed order: move the bodies, collect the
 * touching pairs, compare them with the last step's sorted list, store the new list, then make the
 * callbacks. Registration numbers tie this together: they order colliders_ and the pairs, and tell
 * a queued callback whether a collider is still the one it was meant for. Ray casts read the
 * registered colliders directly and leave the step's state alone.
 */
#include "platform/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <tuple>

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Guarded.h"
#include "platform/RigidBody.h"

namespace platform {

namespace {

float squared(Vec3 v) { return glm::dot(v, v); }

bool overlaps(const WorldBox& a, const WorldBox& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

// Between the closest points of segments p1-q1 and p2-q2 (either may be a single point).
float squaredDistance(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  const Vec3 d1 = q1 - p1;
  const Vec3 d2 = q2 - p2;
  const Vec3 r = p1 - p2;
  const float a = glm::dot(d1, d1);
  const float e = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  float s = 0;
  float t = 0;
  // Zero-length segments are split off first, because the later divisions by a or e need a length
  // above zero.
  if (a == 0 && e == 0) return squared(r);
  if (a == 0) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e == 0) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denominator = a * e - b * b;  // 0 when parallel: any s will do
      s = denominator > 0 ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // The best t lies off the second segment, so it is pinned to the end and s is found again
      // for that end. For (0,0,0)-(4,0,0) and (3,3,0)-(3,1,0), s is 0.75 and t is 1.5; t becomes
      // 1, s stays 0.75 and the result is 1.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return squared(p1 + d1 * s - (p2 + d2 * t));
}

// Between segment a-b and the box. Along the segment the squared distance is convex and
// quadratic between the points where it crosses a face plane, so the least of each piece's
// minimum is exact.
float squaredDistance(Vec3 a, Vec3 b, const WorldBox& box) {
  const Vec3 d = b - a;
  // Room for both ends of the segment and two face planes on each of three axes.
  float cuts[8] = {0, 1};
  int count = 2;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) continue;
    for (float bound : {box.min[i], box.max[i]}) {
      const float t = (bound - a[i]) / d[i];
      if (t > 0 && t < 1) cuts[count++] = t;
    }
  }
  std::sort(cuts, cuts + count);
  float best = std::numeric_limits<float>::infinity();
  for (int k = 0; k + 1 < count; ++k) {
    // No face plane is crossed inside a piece, so its midpoint tells for the whole piece which
    // axes lie outside the box and which face is nearest.
    const float mid = (cuts[k] + cuts[k + 1]) / 2;
    float qa = 0, qb = 0, qc = 0;  // qa t² + qb t + qc on this piece
    for (int i = 0; i < 3; ++i) {
      const float p = a[i] + d[i] * mid;
      const float bound = std::clamp(p, box.min[i], box.max[i]);
      if (bound == p) continue;
      const float c = a[i] - bound;
      qa += d[i] * d[i];
      qb += 2 * c * d[i];
      qc += c * c;
    }
    // With qa at 0 the distance is constant along the piece, so its start will do. For
    // (0,3,0)-(4,3,0) and a box from (1,0,-1) to (2,1,1), the cuts are 0, 0.25, 0.5 and 1, and
    // each piece's minimum is 4.
    const float t = qa > 0 ? std::clamp(-qb / (2 * qa), cuts[k], cuts[k + 1]) : cuts[k];
    best = std::min(best, (qa * t + qb) * t + qc);
  }
  return best;
}

bool touches(const WorldBox& a, const WorldBox& b) { return overlaps(a, b); }
bool touches(const WorldCapsule& c, const WorldBox& box) {
  return squaredDistance(c.a, c.b, box) <= c.radius * c.radius;
}
// std::visit in findContacts can pass the two shapes either way round, so the mixed pair needs
// both orders.
bool touches(const WorldBox& box, const WorldCapsule& c) { return touches(c, box); }
bool touches(const WorldCapsule& c, const WorldCapsule& k) {
  const float reach = c.radius + k.radius;
  return squaredDistance(c.a, c.b, k.a, k.b) <= reach * reach;
}

// How far along the unit direction d the ray from o enters the shape; none when it misses
// or starts inside.
std::optional<float> entryDistance(Vec3 o, Vec3 d, const WorldBox& box) {
  float near = -std::numeric_limits<float>::infinity();
  float far = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) {
      if (o[i] < box.min[i] || o[i] > box.max[i]) return std::nullopt;
      continue;
    }
    float t0 = (box.min[i] - o[i]) / d[i];
    float t1 = (box.max[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    near = std::max(near, t0);
    far = std::min(far, t1);
  }
  // near is where the last slab is entered and far where the first is left, so near > far is a
  // miss. A negative near means the ray starts inside or the box is behind: from x = 0 along +x, a
  // box from 2 to 3 gives 2, while one from -3 to -2 gives -3 and no hit.
  if (near > far || near < 0) return std::nullopt;
  return near;
}

std::optional<float> entryDistance(Vec3 o, Vec3 d, const WorldCapsule& c) {
  const float r2 = c.radius * c.radius;
  // The origin goes in as a zero-length segment, which squaredDistance handles apart.
  if (squaredDistance(o, o, c.a, c.b) < r2) return std::nullopt;
  // The capsule is two end spheres and the cylinder between them; the ray enters it where
  // it first enters one of them.
  std::optional<float> best;
  auto keep = [&](float t) {
    if (t >= 0 && (!best || t < *best)) best = t;
  };
  for (Vec3 end : {c.a, c.b}) {
    const Vec3 oc = o - end;
    const float b = glm::dot(d, oc);
    // d has length 1, so the quadratic has no leading factor. A centre 5 ahead with radius 1 gives
    // b = -5, h = 1 and an entry at 4.
    const float h = b * b - (squared(oc) - r2);
    if (h >= 0) keep(-b - std::sqrt(h));
  }
  const Vec3 ba = c.b - c.a;
  const Vec3 oa = o - c.a;
  const float baba = squared(ba);
  const float bard = glm::dot(ba, d);
  const float baoa = glm::dot(ba, oa);
  // Points at distance r from the axis line: qa t² + 2 qb t + qc = 0, all scaled by baba.
  const float qa = baba - bard * bard;
  const float qb = baba * glm::dot(d, oa) - baoa * bard;
  const float qc = baba * squared(oa) - baoa * baoa - r2 * baba;
  const float h = qb * qb - qa * qc;
  // qa / baba is the squared sine of the angle between ray and axis. When it is almost 0, or the
  // capsule's ends coincide, the division is skipped and the end spheres decide alone.
  if (qa > 1e-8f * baba && h >= 0) {
    const float t = (-qb - std::sqrt(h)) / qa;
    const float along = baoa + t * bard;
    // along runs from 0 at c.a to baba at c.b. Beyond that range the endless cylinder was hit
    // outside the capsule, where only the end spheres count.
    if (along > 0 && along < baba) keep(t);
  }
  return best;
}

bool onLayer(const GameObject& object, int layerMask) {
  const int layer = object.layer();
  // The range check keeps the shift defined. A mask of 5 accepts layers 0 and 2.
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

}  // namespace

// --- Membership --------------------------------------------------------------------------

void PhysicsWorld::registerCollider(Collider& collider) {
  // Numbers only grow, so appending keeps colliders_ sorted by registration, which findContacts
  // relies on.
  collider.registration_ = nextRegistration_++;
  colliders_.push_back(&collider);
}

void PhysicsWorld::unregisterCollider(Collider& collider) {
  colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &collider));
  // contacts_ holds raw collider pointers, so its pairs must go too; this also keeps the next step
  // from seeing them as ended. The rest stay sorted.
  contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                 [&](const Contact& c) {
                                   return c.first == &collider || c.second == &collider;
                                 }),
                  contacts_.end());
  // Numbering starts at 1, so 0 matches no queued call and callTriggers drops those still waiting.
  collider.registration_ = 0;
}

void PhysicsWorld::registerBody(RigidBody& body) { bodies_.push_back(&body); }

void PhysicsWorld::unregisterBody(RigidBody& body) {
  bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &body));
}

// --- The step ----------------------------------------------------------------------------

void PhysicsWorld::step(float frameTime) {
  moveBodies(frameTime);
  std::vector<Contact> current = findContacts();
  const auto before = [](const Contact& x, const Contact& y) {
    return std::tie(x.firstRegistration, x.secondRegistration) <
           std::tie(y.firstRegistration, y.secondRegistration);
  };
  std::sort(current.begin(), current.end(), before);
  std::vector<Contact> started;
  std::vector<Contact> ended;
  // Both lists must be sorted by the same key. With (1,2) and (1,3) last step and (1,3) and (2,4)
  // now, (2,4) has started and (1,2) has ended.
  std::set_difference(current.begin(), current.end(), contacts_.begin(), contacts_.end(),
                      std::back_inserter(started), before);
  std::set_difference(contacts_.begin(), contacts_.end(), current.begin(), current.end(),
                      std::back_inserter(ended), before);
  // Stored before the callbacks run, so that a collider unregistered by one of them is removed
  // from the new list.
  contacts_ = std::move(current);
  callTriggers(started, ended);
}

void PhysicsWorld::moveBodies(float frameTime) {
  const Vec3 gravity(0, kGravity, 0);
  for (RigidBody* body : bodies_) {
    if (body->isKinematic) continue;
    const Vec3 acceleration = body->useGravity ? gravity : Vec3(0);
    // Exact for a constant acceleration, so a fall does not depend on the frame rate.
    const Vec3 move = (body->velocity + acceleration * (frameTime / 2)) * frameTime;
    // Changed only after move is computed from the old velocity. From rest, one step of 1 s falls
    // 4.905; two of 0.5 s fall 1.22625 and 3.67875, the same in total.
    body->velocity += acceleration * frameTime;
    // A body at rest is left alone: rewriting the position under a parent would drift.
    if (move == Vec3(0)) continue;
    Transform& t = body->gameObject().transform();
    t.setPosition(t.position() + move);
  }
}

// The walk up the parents is only a filter: without a registered body on the way the result is
// null, otherwise attachedRigidBody decides.
RigidBody* PhysicsWorld::bodyOf(const Collider& collider) const {
  // Bodies are few: look for their objects up the chain before asking the components.
  for (const GameObject* o = &collider.gameObject(); o; o = o->parent())
    for (const RigidBody* body : bodies_)
      if (&body->gameObject() == o) return collider.attachedRigidBody();
  return nullptr;
}

// owners and entries run parallel to colliders_, so one index serves all three. Shapes are built
// only once some collider is known to have a body.
std::vector<PhysicsWorld::Contact> PhysicsWorld::findContacts() const {
  std::vector<RigidBody*> owners;
  owners.reserve(colliders_.size());
  for (const Collider* c : colliders_) owners.push_back(bodyOf(*c));
  if (std::none_of(owners.begin(), owners.end(), [](RigidBody* b) { return b != nullptr; }))
    return {};

  struct Entry {
    WorldShape shape;
    WorldBox bounds;
  };
  std::vector<Entry> entries;
  entries.reserve(colliders_.size());
  for (const Collider* c : colliders_) {
    WorldShape shape = c->worldShape();
    entries.push_back({shape, boundsOf(shape)});
  }

  std::vector<Contact> found;
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    if (!owners[i]) continue;
    // Starts at 0, not i + 1, because a collider without a body never takes the outer role and may
    // have joined earlier. With owners A, none, B, A, the tested pairs are 0-1, 0-2, 2-1, 2-3 and
    // 3-1.
    for (std::size_t j = 0; j < colliders_.size(); ++j) {
      // Two bodies' colliders are tested once, from the earlier one.
      if (j == i || (owners[j] && (j < i || owners[j] == owners[i]))) continue;
      if (!colliders_[i]->isTrigger && !colliders_[j]->isTrigger) continue;
      if (!overlaps(entries[i].bounds, entries[j].bounds)) continue;
      const bool touching = std::visit([](const auto& a, const auto& b) { return touches(a, b); },
                                       entries[i].shape, entries[j].shape);
      if (!touching) continue;
      // colliders_ is in registration order.
      const std::size_t first = std::min(i, j);
      // Ordering by index gives a pair the same key whichever collider was i; otherwise a lasting
      // contact could look new.
      const std::size_t second = std::max(i, j);
      found.push_back({colliders_[first], colliders_[second], colliders_[first]->registration_,
                       colliders_[second]->registration_, owners[first], owners[second]});
    }
  }
  return found;
}

void PhysicsWorld::callTriggers(const std::vector<Contact>& started,
                                const std::vector<Contact>& ended) {
  // Everything a call needs is held weakly: earlier calls may destroy, hide or free any of it.
  struct Call {
    bool enter;
    Weak<Collider> self;
    std::uint64_t selfRegistration;
    Weak<RigidBody> body;
    Weak<Collider> other;
    std::uint64_t otherRegistration;
  };
  // All calls are queued before the first is made, because the contacts' raw pointers may dangle
  // once callbacks run. Each contact gives two calls, one for each side.
  std::vector<Call> calls;
  const auto add = [&](bool enter, const Contact& c) {
    calls.push_back(
        {enter, c.first, c.firstRegistration, c.firstBody, c.second, c.secondRegistration});
    calls.push_back(
        {enter, c.second, c.secondRegistration, c.secondBody, c.first, c.firstRegistration});
  };
  for (const Contact& c : ended) add(false, c);
  for (const Contact& c : started) add(true, c);

  // Still the same registration: a collider hidden and shown again by a callback is new.
  const auto there = [](const Weak<Collider>& collider, std::uint64_t registration) {
    const Collider* c = collider.get();
    return c && c->registration_ == registration;
  };
  for (const Call& call : calls) {
    const auto bothThere = [&] {
      return there(call.self, call.selfRegistration) && there(call.other, call.otherRegistration);
    };
    if (!bothThere()) continue;
    GameObject& own = call.self.get()->gameObject();
    // A snapshot, since callbacks may add or remove components while the loop runs. It is taken
    // call by call, so components added by an earlier call are included.
    std::vector<Weak<Component>> receivers;
    for (std::size_t i = 0; i < own.componentCount(); ++i)
      receivers.emplace_back(&own.component(i));
    // A body on the collider's own object is skipped here, or its components would be called
    // twice.
    if (RigidBody* body = call.body.get(); body && &body->gameObject() != &own) {
      GameObject& holder = body->gameObject();
      for (std::size_t i = 0; i < holder.componentCount(); ++i)
        receivers.emplace_back(&holder.component(i));
    }
    for (const Weak<Component>& receiver : receivers) {
      // Checked again before each receiver: losing either collider ends the whole call, while a
      // lost or disabled receiver is merely passed over.
      if (!bothThere()) break;
      Component* c = receiver.get();
      if (!c || !c->isActiveAndEnabled()) continue;
      Collider& other = *call.other.get();
      if (call.enter) {
        guardCall(c->engine().log(), c, "onTriggerEnter", [&] { c->onTriggerEnter(other); });
      } else {
        guardCall(c->engine().log(), c, "onTriggerExit", [&] { c->onTriggerExit(other); });
      }
    }
  }
}

// --- Ray casts ---------------------------------------------------------------------------

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                            int layerMask) const {
  const float length = glm::length(direction);
  // Written as a negation so that a NaN length is refused as well.
  if (!(length > 0))
    throw std::invalid_argument(
        "PhysicsWorld::raycast was given a zero direction; pass the way the ray points, "
        "e.g. transform().forward()");
  // With a unit direction, t is a world distance that can be compared with maxDistance: (0,0,2)
  // becomes (0,0,1), and a face 5 ahead gives 5, not 2.5.
  const Vec3 d = direction / length;
  std::optional<RayHit> nearest;
  for (Collider* c : colliders_) {
    if (!onLayer(c->gameObject(), layerMask)) continue;
    const std::optional<float> t = std::visit(
        [&](const auto& shape) { return entryDistance(origin, d, shape); }, c->worldShape());
    // The strict comparison leaves a tie with the collider that registered first.
    if (t && *t <= maxDistance && (!nearest || *t < nearest->distance))
      nearest = RayHit{c, origin + d * *t, *t};
  }
  return nearest;
}

}  // namespace platform
