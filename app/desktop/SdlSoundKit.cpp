/*
 * Turns WAV files into mono float samples and mixes those being played into SDL's audio stream.
 * Two threads meet here: play loads samples and adds a voice on the caller's thread, while SDL
 * calls mix on its own with the device locked. Voices point into loaded_, which works because a
 * std::map does not move its entries and a loaded sound is neither changed nor removed.
 */
#include "app/desktop/SdlSoundKit.h"

#include <algorithm>

#include "platform/Log.h"

namespace app {

namespace {
constexpr int kRate = 22050;
// Voices past this many are not started, so a burst of steps cannot pile up.
constexpr std::size_t kMaxVoices = 16;
}  // namespace

SdlSoundKit::SdlSoundKit(std::string contentDir, platform::Log& log)
    : dir_(std::move(contentDir) + "/sounds/"), log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.warning(std::string("no sound: SDL's audio cannot start (") + SDL_GetError() + ")");
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = &SdlSoundKit::mix;
  want.userdata = this;
  // No changes to the format are allowed, so SDL converts for the hardware itself and mix can
  // count on mono floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &deviceFormat_, 0);
  if (device_ == 0) {
    log_.warning(std::string("no sound: no audio device opens (") + SDL_GetError() + ")");
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlSoundKit::~SdlSoundKit() {
  // Closing stops the callback before the voices and samples it reads are destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const std::vector<float>* SdlSoundKit::samples(const std::string& sound) {
  if (auto it = loaded_.find(sound); it != loaded_.end())
    return it->second.empty() ? nullptr : &it->second;
  // The entry is made before loading, so a failure leaves it empty and later calls return null
  // without trying the file or warning again.
  std::vector<float>& out = loaded_[sound];
  const std::string file = dir_ + sound + ".wav";
  SDL_AudioSpec fileFormat;
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &fileFormat, &bytes, &length)) {
    log_.warning("the sound " + file + " cannot be played: " + SDL_GetError());
    return nullptr;
  }
  SDL_AudioCVT cvt;
  SDL_BuildAudioCVT(&cvt, fileFormat.format, fileFormat.channels, fileFormat.freq, AUDIO_F32SYS, 1,
                    deviceFormat_.freq);
  // SDL converts in place, so the buffer must hold the grown data: 1000 bytes of 8-bit mono at
  // 22050 Hz become 4000 bytes of floats.
  std::vector<Uint8> buffer(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(cvt.len_mult));
  std::copy(bytes, bytes + length, buffer.begin());
  SDL_FreeWAV(bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    log_.warning("the sound " + file + " cannot be converted: " + SDL_GetError());
    return nullptr;
  }
  const auto converted = static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len);
  out.resize(converted / sizeof(float));
  std::copy(buffer.begin(), buffer.begin() + static_cast<long>(out.size() * sizeof(float)),
            reinterpret_cast<Uint8*>(out.data()));
  return out.empty() ? nullptr : &out;
}

void SdlSoundKit::play(const std::string& sound, float volume) {
  if (device_ == 0 || volume <= 0) return;
  const std::vector<float>* s = samples(sound);
  if (!s) return;
  SDL_LockAudioDevice(device_);
  if (voices_.size() < kMaxVoices) voices_.push_back({s, 0, std::min(volume, 1.0f)});
  SDL_UnlockAudioDevice(device_);
}

void SdlSoundKit::mix(void* self, Uint8* stream, int bytes) {
  auto& kit = *static_cast<SdlSoundKit*>(self);
  auto* out = reinterpret_cast<float*>(stream);
  const auto count = static_cast<std::size_t>(bytes) / sizeof(float);
  std::fill(out, out + count, 0.0f);
  for (auto& voice : kit.voices_) {
    // With a count of 512, a sound of 700 samples gives 512, then 188, and is then erased below.
    const std::size_t n = std::min(count, voice.samples->size() - voice.at);
    for (std::size_t i = 0; i < n; ++i) out[i] += (*voice.samples)[voice.at + i] * voice.volume;
    voice.at += n;
  }
  std::erase_if(kit.voices_, [](const Voice& v) { return v.at >= v.samples->size(); });
  // Voices are summed, so two peaks of 0.8 would reach 1.6 without this limit.
  for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace app
