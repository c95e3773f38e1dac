/*
 * Walks an object tree depth first and writes each object's own line, then its components, then
 * its children under a longer path. Components and children keep their order, so two trees that
 * differ only in the order of siblings give different text. The overload that returns a string
 * starts the walk and settles the number format and the root's name.
 */
#pragma once
// A built template as text, one line per object and component with every value a template
// file can set, so that two ways of writing a template can be compared as what they build.
#include <sstream>
#include <string>

#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/CapsuleCollider.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEffect.h"
#include "platform/RigidBody.h"
#include "platform/VirtualCamera.h"

namespace template_dump {

inline void put(std::ostream& out, platform::Vec3 v) {
  out << " [" << v.x << ' ' << v.y << ' ' << v.z << ']';
}

inline void put(std::ostream& out, platform::Color c) {
  out << " [" << c.r << ' ' << c.g << ' ' << c.b << ' ' << c.a << ']';
}

// The first matching cast decides what is printed. A value left out here makes two templates that
// differ in it compare as equal, so a newly settable field has to be added to its branch.
inline void dumpComponent(std::ostream& out, const platform::Component& c) {
  if (auto* m = dynamic_cast<const platform::MeshRenderer*>(&c)) {
    out << " mesh " << static_cast<int>(m->primitive) << " '" << m->texture.id << "'";
    put(out, m->color);
  } else if (auto* b = dynamic_cast<const platform::BoxCollider*>(&c)) {
    out << " box " << b->isTrigger;
    put(out, b->size);
    put(out, b->center);
  } else if (auto* k = dynamic_cast<const platform::CapsuleCollider*>(&c)) {
    out << " capsule " << k->isTrigger << ' ' << k->radius << ' ' << k->height;
    put(out, k->center);
  } else if (auto* r = dynamic_cast<const platform::RigidBody*>(&c)) {
    out << " body " << r->useGravity << ' ' << r->isKinematic;
  } else if (auto* p = dynamic_cast<const platform::ParticleEffect*>(&c)) {
    out << " particles " << p->looping << ' ' << p->duration;
    put(out, p->color);
  } else if (auto* v = dynamic_cast<const platform::VirtualCamera*>(&c)) {
    out << " camera " << v->priority() << ' ' << v->fieldOfView;
    put(out, v->followOffset);
    put(out, v->lookOffset);
  } else if (auto* a = dynamic_cast<const platform::Animator*>(&c)) {
    out << " animator '" << a->controller << "'";
    for (const auto& state : a->states) out << " '" << state << "'";
  } else {
    // A type without a branch still shows that it is present, but none of its values. The name
    // depends on the compiler, so compare such dumps only within one build.
    out << " other " << typeid(c).name();
  }
}

// Paths grow by the child's name: Hair under Head under root is written as "root/Head/Hair".
inline void dump(std::ostream& out, const platform::GameObject& object, const std::string& path) {
  // Uses the object's own active flag, so an inactive parent does not change the lines of its
  // children.
  out << path << " active=" << object.activeSelf() << " layer=" << object.layer() << " tag='"
      << object.tag() << "'";
  put(out, object.transform().localPosition());
  put(out, object.transform().localEulerAngles());
  put(out, object.transform().localScale());
  out << '\n';
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    out << path << " +";
    dumpComponent(out, object.component(i));
    out << '\n';
  }
  for (std::size_t i = 0; i < object.childCount(); ++i)
    dump(out, object.child(i), path + "/" + object.child(i).name());
}

// The dump of object, its root called rootName (its own name when empty).
inline std::string dump(const platform::GameObject& object, const std::string& rootName = {}) {
  std::ostringstream out;
  // Nine significant digits tell any two different floats apart; the default of six could print
  // close values alike.
  out.precision(9);
  // Giving two templates the same rootName keeps their own names out of every path, so that only
  // what they build is compared.
  dump(out, object, rootName.empty() ? object.name() : rootName);
  return out.str();
}

}  // namespace template_dump
