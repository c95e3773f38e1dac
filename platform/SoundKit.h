#pragma once
#include <string>

namespace platform {

// Plays the game's sound effects by id (a front end finds "<content>/sounds/<id>.wav"). A
// sound starts at the volume it is given, 0 to 1: the master volume at the time.
class SoundKit {
 public:
  virtual ~SoundKit() = default;
  virtual void play(const std::string& sound, float volume) = 0;
};

}  // namespace platform
