#include "platform/RecordingSoundKit.h"

namespace platform {

namespace {
// A long run keeps only this many plays; tests and the driver take them far more often.
constexpr std::size_t kMaxKeptPlays = 10000;
}  // namespace

void RecordingSoundKit::play(const std::string& sound, float volume) {
  if (plays_.size() >= kMaxKeptPlays) plays_.erase(plays_.begin());
  plays_.push_back({sound, volume});
}

std::vector<RecordingSoundKit::Play> RecordingSoundKit::takePlays() {
  std::vector<Play> taken;
  taken.swap(plays_);
  return taken;
}

}  // namespace platform
