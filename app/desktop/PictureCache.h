#pragma once
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/desktop/GlTexture.h"
#include "platform/Picture.h"

namespace platform {
class Engine;
}

namespace app {

// Every picture the live scenes' shown meshes and widgets name, once each: what the next
// frame may draw.
std::vector<std::string> picturesShownBy(platform::Engine& engine);

// Pictures by id, loaded on first use from their file in the pack (data::picturePath), with
// their mipmap chain. The content check makes sure every picture the pack names is there; a
// missing one (a pack that skipped the check) draws as its colour, and so does an unreadable
// one, logged once.
// Pictures can be decoded ahead on a thread of the cache's own, so that their first use only
// uploads them: the start-up decodes what the first frame shows while the window opens and
// the first meshes are merged.
class PictureCache {
 public:
  explicit PictureCache(std::string contentDir) : contentDir_(std::move(contentDir)) {}
  PictureCache(const PictureCache&) = delete;
  ~PictureCache();

  // Queues the pictures for the decoding thread, in this order, leaving out those loaded or
  // queued already. Any thread may call it.
  void decodeAhead(const std::vector<std::string>& ids);
  // The texture, or nullptr for an empty or missing picture; on the GL thread. A picture
  // the decoding thread is at is waited for; one it has not reached is decoded here.
  const GlTexture* find(const platform::Picture& picture);

 private:
  void decodeQueued();
  std::optional<MipmappedPixels> takeDecoded(const std::string& id);

  const std::string contentDir_;
  std::map<std::string, std::unique_ptr<GlTexture>> loaded_;  // written under the lock
  std::mutex mutex_;
  std::condition_variable decodedOne_;
  std::deque<std::string> queued_;
  std::set<std::string> decoding_;
  std::map<std::string, std::optional<MipmappedPixels>> decoded_;  // not yet uploaded
  bool decoderRunning_ = false;
  std::thread decoder_;
};

}  // namespace app
