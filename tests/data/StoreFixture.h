/*
 * Lets a test prepare save files, have a store read them, and inspect what the store wrote. Files
 * are seeded with writeBytes() before reload() creates the store that reads them. The profileIn()
 * and userDataIn() helpers decode the bytes on disk directly, so they show what was saved and not
 * what the store holds in memory.
 */
#pragma once
// An engine whose scene holds a game data store over a temporary save folder; every
// reload() is a new scene with a new store that rereads the files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "TempDirectory.h"
#include "data/GameDataController.h"
#include "data/SaveCodec.h"
#include "data/SaveFileNames.h"
#include "platform/Engine.h"

namespace testing_support {

class StoreFixture : public ::testing::Test {
 protected:
  StoreFixture() : engine_(platform::EngineConfig{1, dir_.path(), true}) {
    engine_.scenes().add("Store", [](platform::Engine& e) {
      auto& o = e.create("GameData");
      o.setTag("GameData");
      o.addComponent<Vantorel::Managers::GameDataController>();
    });
  }

  Vantorel::Managers::GameDataController& reload() {
    engine_.loadSceneNow("Store");
    return *engine_.findWithTag("GameData")->getComponent<Vantorel::Managers::GameDataController>();
  }

  bool fileExists(const std::string& name) const { return std::ifstream(dir_.file(name)).good(); }
  std::vector<std::uint8_t> bytesOf(const std::string& name) const {
    std::ifstream in(dir_.file(name), std::ios::binary);
    // A file that cannot be opened gives an empty vector, the same as an empty file; fileExists()
    // tells the two apart.
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    // Replaces any earlier content. The temporary stream closes at the end of the statement, so
    // the bytes are written out before a following reload().
    std::ofstream(dir_.file(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  Vantorel::Models::UserProfile profileIn(const std::string& name) const {
    const auto bytes = bytesOf(name);
    return data::decodeUserProfile(bytes.data(), bytes.size());
  }
  Vantorel::Models::UserData userDataIn(const std::string& name) const {
    const auto bytes = bytesOf(name);
    return data::decodeUserData(bytes.data(), bytes.size());
  }
  std::string warnings() {
    std::string all;
    for (auto& line : engine_.log().takeLines()) all += line.text + "\n";
    return all;
  }

  // Must stay declared before engine_: members are built in declaration order, and the engine's
  // configuration takes this folder's path.
  TempDirectory dir_;
  platform::Engine engine_;
};

}  // namespace testing_support
