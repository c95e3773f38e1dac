/*
 * Records each play as a sound and volume pair, without checking either value.
 */
#include "platform/RecordingSoundKit.h"

namespace platform {

void RecordingSoundKit::play(const std::string& sound, float volume) {
  plays_.push({sound, volume});
}

std::vector<RecordingSoundKit::Play> RecordingSoundKit::takePlays() { return plays_.take(); }

}  // namespace platform
