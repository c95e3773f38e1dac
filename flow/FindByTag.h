#pragma once
// The scene-wide objects a flow component finds when it starts, or an error that says which
// scene object is missing and where to add it.
#include <stdexcept>
#include <string>

#include "platform/Engine.h"

namespace flow {

template <class T>
T& findByTag(platform::Engine& engine, const char* tag, const std::string& who) {
  T* found = engine.findComponentWithTag<T>(tag);
  if (!found)
    throw std::logic_error(who + " needs a shown object tagged \"" + tag +
                           "\" with its component; add it to the scene's builder (the scene "
                           "shell makes both the \"Settings\" and the \"GameData\" object)");
  return *found;
}

}  // namespace flow
