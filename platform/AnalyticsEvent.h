#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// An analytics parameter value: a 32-bit integer or a text.
using EventValue = std::variant<int, std::string>;
// Parameters in the order they were set.
using EventParams = std::vector<std::pair<std::string, EventValue>>;

struct AnalyticsEvent {
  std::string name;
  EventParams params;
};

}  // namespace platform
