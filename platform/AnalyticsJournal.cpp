#include "platform/AnalyticsJournal.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace platform {

std::string eventLine(const AnalyticsEvent& event, double gameTime) {
  nlohmann::ordered_json params = nlohmann::ordered_json::array();
  for (const auto& [key, value] : event.params) {
    if (std::holds_alternative<int>(value)) {
      params.push_back({key, std::get<int>(value)});
    } else {
      params.push_back({key, std::get<std::string>(value)});
    }
  }
  nlohmann::ordered_json line{{"time", gameTime}, {"name", event.name}, {"params", params}};
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsJournal::append(const AnalyticsEvent& event, double gameTime) {
  if (path_.empty()) return;
  {
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    if (!out) return;
    out << eventLine(event, gameTime) << '\n';
    if (static_cast<std::size_t>(out.tellp()) <= maxBytes_) return;
  }
  keepNewestHalf();
}

void AnalyticsJournal::keepNewestHalf() {
  std::ifstream in(path_, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  in.close();
  std::ofstream out(path_, std::ios::trunc | std::ios::binary);
  for (std::size_t i = lines.size() / 2; i < lines.size(); ++i) out << lines[i] << '\n';
}

}  // namespace platform
