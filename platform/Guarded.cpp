/*
 * Builds the error line for an exception that escaped a guarded call: the moment, its owner if
 * known, then the exception's type and message.
 */
#include "platform/Guarded.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace platform {

namespace {

std::string readableName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates the name with malloc, so it is released with free.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

std::string whoThrew(CallOwner owner, const char* moment) {
  std::string who = moment;
  if (owner.component) {
    who += " of " + readableName(typeid(*owner.component));
    // Lets the line below add the path for components and plain objects alike.
    owner.object = &owner.component->gameObject();
  }
  if (owner.object) who += " on \"" + owner.object->path() + "\"";
  return who;
}

// "std::runtime_error: what it said", for the exception being handled.
std::string whatWasThrown() {
  try {
    // Rethrows to recover the exception's type; with none being handled, this would terminate the
    // program.
    throw;
  } catch (const std::exception& e) {
    return readableName(typeid(e)) + ": " + e.what();
  } catch (...) {
    return "something that is not a std::exception";
  }
}

}  // namespace

void logThrow(Log& log, CallOwner owner, const char* moment) {
  log.error(whoThrew(owner, moment) + " threw " + whatWasThrown());
}

}  // namespace platform
