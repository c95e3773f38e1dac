#pragma once
#include <map>
#include <memory>
#include <string>

#include "app/desktop/GlTexture.h"
#include "platform/Picture.h"

namespace app {

// Pictures by id, loaded on first use from their file in the pack (data::picturePath). The
// content check makes sure every picture the pack names is there; a missing one (a pack
// that skipped the check) draws as its colour, and so does an unreadable one, logged once.
class PictureCache {
 public:
  explicit PictureCache(std::string contentDir) : contentDir_(std::move(contentDir)) {}

  // The texture, or nullptr for an empty or missing picture.
  const GlTexture* find(const platform::Picture& picture);

 private:
  std::string contentDir_;
  std::map<std::string, std::unique_ptr<GlTexture>> loaded_;
};

}  // namespace app
