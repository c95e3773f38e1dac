#pragma once
#include <string>

namespace platform {

// A picture (sprite or texture) named by its asset id; the front end resolves the id to
// pixels. An empty id is "no picture".
struct Picture {
  std::string id;

  bool empty() const { return id.empty(); }
  friend bool operator==(const Picture&, const Picture&) = default;
};

}  // namespace platform
