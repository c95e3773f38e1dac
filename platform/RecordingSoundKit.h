#pragma once
#include <string>
#include <vector>

#include "platform/SoundKit.h"

namespace platform {

// The sound kit with no speaker: remembers what was played, in order, until taken.
class RecordingSoundKit : public SoundKit {
 public:
  struct Play {
    std::string sound;
    float volume;
  };

  void play(const std::string& sound, float volume) override;

  std::vector<Play> takePlays();
  const std::vector<Play>& plays() const { return plays_; }

 private:
  std::vector<Play> plays_;
};

}  // namespace platform
