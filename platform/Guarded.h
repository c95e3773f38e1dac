#pragma once
// The one place where game code may throw without taking the frame down. Every call the
// engine makes into components and their callbacks goes through guardCall: a throw ends that
// call only, an error line says who threw, at which moment and why, and the caller goes on
// (the rest of the frame runs as if the call had returned).
#include <cstddef>
#include <utility>

namespace platform {

class Component;
class GameObject;
class Log;

// Whose call it is, for the error line: a component (its object's path and its type), else
// an object (a tween's target), else nobody in particular (a kit's callback).
struct CallOwner {
  CallOwner(const Component* c) : component(c) {}
  CallOwner(const GameObject* o) : object(o) {}
  CallOwner(std::nullptr_t) {}
  const Component* component = nullptr;
  const GameObject* object = nullptr;
};

// Logs the exception being handled as thrown by owner at moment ("onStart", "a routine
// step", ...). Call it only inside a catch block.
void logThrow(Log& log, CallOwner owner, const char* moment);

// Runs call; a throw from it is logged and ends it. True when the call returned.
template <class Call>
bool guardCall(Log& log, CallOwner owner, const char* moment, Call&& call) {
  try {
    std::forward<Call>(call)();
    return true;
  } catch (...) {
    logThrow(log, owner, moment);
    return false;
  }
}

}  // namespace platform
