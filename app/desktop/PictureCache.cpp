#include "app/desktop/PictureCache.h"

#include <stb_image.h>

#include <filesystem>
#include <iostream>

#include "data/PictureCheck.h"

namespace app {

const GlTexture* PictureCache::find(const platform::Picture& picture) {
  if (picture.empty()) return nullptr;
  auto it = loaded_.find(picture.id);
  if (it != loaded_.end()) return it->second.get();
  std::unique_ptr<GlTexture> texture;
  const std::string path = data::picturePath(contentDir_, picture.id);
  if (std::filesystem::exists(path)) {
    int w = 0, h = 0, channels = 0;
    if (unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4)) {
      texture = std::make_unique<GlTexture>(pixels, w, h, true);
      stbi_image_free(pixels);
    } else {
      std::cerr << "hallpass: picture " << path << " is not a readable PNG ("
                << stbi_failure_reason() << "); drawing its colour instead\n";
    }
  }
  return loaded_.emplace(picture.id, std::move(texture)).first->second.get();
}

}  // namespace app
