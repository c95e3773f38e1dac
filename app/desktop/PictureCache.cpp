/*
 * Turns picture files into textures in two steps: decoding, which can run on a background thread,
 * and uploading, which happens in find. An id moves from queued_ to decoding_ to decoded_ under
 * the mutex, and find then takes the pixels and files the texture in loaded_. Whatever the thread
 * has not started is decoded by the caller instead.
 */
#include "app/desktop/PictureCache.h"

#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "data/PictureCheck.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/RawImage.h"

namespace app {

namespace {

// None for a missing file, or an unreadable one (logged). Needs no GL.
std::optional<MipmappedPixels> decode(const std::string& contentDir, const std::string& id) {
  const std::string path = data::picturePath(contentDir, id);
  if (!std::filesystem::exists(path)) return std::nullopt;
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    std::cerr << "hallpass: picture " << path << " is not a readable PNG (" << stbi_failure_reason()
              << "); drawing its colour instead\n";
    return std::nullopt;
  }
  MipmappedPixels chain = mipmapped(pixels, w, h);
  stbi_image_free(pixels);
  return chain;
}

}  // namespace

// Ids keep the order they are first met in, meshes before widgets.
std::vector<std::string> picturesShownBy(platform::Engine& engine) {
  std::vector<std::string> ids;
  const auto add = [&](const platform::Picture& picture) {
    if (!picture.empty() && std::find(ids.begin(), ids.end(), picture.id) == ids.end())
      ids.push_back(picture.id);
  };
  for (const auto* mesh : engine.findComponents<platform::MeshRenderer>(false)) add(mesh->texture);
  for (const auto* image : engine.findComponents<platform::Image>(false)) add(image->picture);
  for (const auto* raw : engine.findComponents<platform::RawImage>(false)) add(raw->texture);
  return ids;
}

// Emptying the queue stops the thread after the picture it is at. The join is outside the lock
// because decodeQueued needs the lock to store that picture.
PictureCache::~PictureCache() {
  {
    const std::lock_guard lock(mutex_);
    queued_.clear();
  }
  if (decoder_.joinable()) decoder_.join();
}

void PictureCache::decodeAhead(const std::vector<std::string>& ids) {
  std::thread finished;
  {
    const std::lock_guard lock(mutex_);
    for (const std::string& id : ids)
      if (!loaded_.count(id) && !decoding_.count(id) && !decoded_.count(id) &&
          std::find(queued_.begin(), queued_.end(), id) == queued_.end())
        queued_.push_back(id);
    if (decoderRunning_ || queued_.empty()) return;
    // A thread that has run out of work is still joinable, and assigning over it would end the
    // program, so it is moved out and joined below.
    finished = std::move(decoder_);
    decoderRunning_ = true;
    decoder_ = std::thread(&PictureCache::decodeQueued, this);
  }
  if (finished.joinable()) finished.join();
}

void PictureCache::decodeQueued() {
  std::unique_lock lock(mutex_);
  while (!queued_.empty()) {
    const std::string id = queued_.front();
    queued_.pop_front();
    decoding_.insert(id);
    // Decoding runs unlocked so that others can queue or take pictures meanwhile; the id in
    // decoding_ tells them to wait for this one.
    lock.unlock();
    std::optional<MipmappedPixels> pixels = decode(contentDir_, id);
    lock.lock();
    decoding_.erase(id);
    decoded_.emplace(id, std::move(pixels));
    decodedOne_.notify_all();
  }
  decoderRunning_ = false;
}

std::optional<MipmappedPixels> PictureCache::takeDecoded(const std::string& id) {
  {
    std::unique_lock lock(mutex_);
    decodedOne_.wait(lock, [&] { return !decoding_.count(id); });
    // An entry may hold no pixels, for a file that failed; it is returned as it is, not decoded
    // again.
    if (auto done = decoded_.extract(id)) return std::move(done.mapped());
    if (auto at = std::find(queued_.begin(), queued_.end(), id); at != queued_.end())
      queued_.erase(at);
  }
  return decode(contentDir_, id);
}

const GlTexture* PictureCache::find(const platform::Picture& picture) {
  if (picture.empty()) return nullptr;
  if (auto it = loaded_.find(picture.id); it != loaded_.end()) return it->second.get();
  const std::optional<MipmappedPixels> pixels = takeDecoded(picture.id);
  auto texture = pixels ? std::make_unique<GlTexture>(*pixels) : nullptr;
  const std::lock_guard lock(mutex_);
  // A failed picture is stored as a null texture, so its file is not tried again at each draw.
  return loaded_.emplace(picture.id, std::move(texture)).first->second.get();
}

}  // namespace app
