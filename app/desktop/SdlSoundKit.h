#pragma once
// The game's sounds through SDL's audio: "<content>/sounds/<id>.wav" files, loaded at their
// first play and kept, mixed together in SDL's audio callback, each at the volume it started
// with. Without an audio device (none on the machine, an offscreen run) it plays nothing and
// says so once in the log.
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "platform/SoundKit.h"

namespace platform {
class Log;
}

namespace app {

class SdlSoundKit : public platform::SoundKit {
 public:
  SdlSoundKit(std::string contentDir, platform::Log& log);
  ~SdlSoundKit() override;
  SdlSoundKit(const SdlSoundKit&) = delete;
  SdlSoundKit& operator=(const SdlSoundKit&) = delete;

  void play(const std::string& sound, float volume) override;

 private:
  struct Voice {
    const std::vector<float>* samples;
    std::size_t at;
    float volume;
  };
  // The sound's samples at the device's rate, mono, or null when it cannot be had.
  const std::vector<float>* samples(const std::string& sound);
  static void mix(void* self, Uint8* stream, int bytes);

  std::string dir_;
  platform::Log& log_;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec deviceFormat_{};
  std::map<std::string, std::vector<float>> loaded_;
  std::vector<Voice> voices_;  // touched only with the device locked
};

}  // namespace app
