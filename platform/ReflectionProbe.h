#pragma once
#include "platform/Component.h"

namespace platform {

// A reflection probe that is rendered on request; the front end refreshes reflections when
// the count changes.
class ReflectionProbe : public ComponentOf<ReflectionProbe> {
 public:
  void renderProbe() { ++renders_; }
  int renderCount() const { return renders_; }

 private:
  int renders_ = 0;
};

}  // namespace platform
