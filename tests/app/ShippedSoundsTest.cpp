// Every sound the game plays has its file in the shipped pack: a short PCM WAV.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include "app/core/ContentFolder.h"
#include "app/core/GameSession.h"
#include "data/CatalogObject.h"
#include "data/ContentLoader.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"

namespace {

// Reads a little-endian number by starting at its last byte: 01 00 gives 1. The cast to unsigned
// keeps bytes above 127 from being sign-extended.
std::uint32_t little(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

TEST(ShippedSounds, EverySoundAFeedbackPlaysIsAShortPcmWavInThePack) {
  platform::Engine engine;
  const auto pack = data::loadContent(engine, app::shippedContentDir(), app::contentRules());
  auto& catalog = data::createCatalogObject(engine, *pack);
  std::set<std::string> sounds{"choice"};  // the menus' choice players
  for (auto* player : catalog.getComponentsInSubtree<platform::FeedbackPlayer>(true))
    for (const auto& item : player->items)
      if (item.label == "Sound") {
        EXPECT_FALSE(item.sound.empty()) << player->name() << " has a Sound item with no sound";
        sounds.insert(item.sound);
      }
  EXPECT_TRUE(sounds.count("step")) << "the steps sound";
  for (const auto& sound : sounds) {
    std::ifstream file(pack->dir + "/sounds/" + sound + ".wav", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    // A missing file reads as an empty string and stops here, before the header's fields are read.
    // 44 bytes is the plain WAV header, so there must be sound data after it.
    ASSERT_GT(bytes.size(), 44u) << sound;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF") << sound;
    // Bytes 4 to 7 hold the file's size and are skipped.
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << sound;
    EXPECT_EQ(little(bytes, 20, 2), 1u) << sound << " is PCM";
    // The length is the data divided by the header's bytes per second: 44100 bytes at 88200 a
    // second last half a second.
    const double seconds = double(bytes.size() - 44) / little(bytes, 28, 4);
    EXPECT_LT(seconds, 1.0) << sound << " is an effect, not a tune";
  }
}

}  // namespace
