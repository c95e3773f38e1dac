#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "TempDirectory.h"
#include "data/GameDataController.h"
#include "data/SaveCodec.h"
#include "data/SaveFolder.h"

namespace {

using Vantorel::Helpers::ProfileType;

// A writer killed at any moment leaves each file decoding to the old record or the new one.
TEST(CrashSafeWrite, AProcessKilledWhileSavingNeverLeavesAHalfWrittenFile) {
  testing_support::TempDirectory dir;
  const data::SaveFolder folder(dir.path());
  auto older = Vantorel::Managers::newProfile(ProfileType::Rich, true);
  auto newer = older;
  newer.ActiveStep = 77;
  newer.CharacterItems =
      std::vector<std::string>(40, "a-rather-long-item-key-to-make-the-file-bigger");
  const auto olderBytes = data::encodeUserProfile(older);
  const auto newerBytes = data::encodeUserProfile(newer);
  ASSERT_TRUE(folder.writeAtomically("/profile.save", olderBytes).empty());

  std::mt19937 random(12345);
  for (int round = 0; round < 150; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (bool flip = false;; flip = !flip)
        folder.writeAtomically("/profile.save", flip ? newerBytes : olderBytes);
    }
    ::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    const auto read = folder.read("/profile.save");
    ASSERT_EQ(read.status, data::SaveFolder::ReadResult::Status::Read) << "round " << round;
    const auto decoded = data::decodeUserProfile(read.bytes.data(), read.bytes.size());
    EXPECT_TRUE(decoded == older || decoded == newer) << "round " << round;
  }
}

}  // namespace
