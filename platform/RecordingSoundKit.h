#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/KeptNewest.h"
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
  const std::deque<Play>& plays() const { return plays_.items(); }

 private:
  // A long run keeps only this many; tests and the driver take them far more often.
  KeptNewest<Play> plays_{10000};
};

}  // namespace platform
