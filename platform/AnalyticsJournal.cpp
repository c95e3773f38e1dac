/*
 * Turns an analytics event into one line of JSON and appends it to the bounded file.
 */
#include "platform/AnalyticsJournal.h"

#include <nlohmann/json.hpp>

namespace platform {

std::string eventLine(const AnalyticsEvent& event, double gameTime) {
  // Made an array from the start, so an event without parameters writes [] and not null.
  nlohmann::ordered_json params = nlohmann::ordered_json::array();
  for (const auto& [key, value] : event.params) {
    if (std::holds_alternative<int>(value)) {
      params.push_back({key, std::get<int>(value)});
    } else {
      params.push_back({key, std::get<std::string>(value)});
    }
  }
  nlohmann::ordered_json line{{"time", gameTime}, {"name", event.name}, {"params", params}};
  // Indent -1 keeps the event on a single line; invalid UTF-8 is replaced, where the default
  // handler would throw.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsJournal::append(const AnalyticsEvent& event, double gameTime) {
  file_.appendLine(eventLine(event, gameTime));
}

}  // namespace platform
