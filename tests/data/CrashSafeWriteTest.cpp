#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <random>

#include "StoreFixture.h"
#include "TempDirectory.h"
#include "data/GameDataController.h"
#include "data/SaveCodec.h"
#include "data/SaveFolder.h"

namespace {

using data::kSelectedProfileFile;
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

// A save of the selected profile writes two files. Cut short anywhere, the next start must go
// on from the newest record either file holds, and leave the two files agreeing on it. Every
// save here raises ActiveStep, so the newest record is the one with the highest.
class KilledSave : public testing_support::StoreFixture {
 protected:
  const std::string own = data::profileFileName(ProfileType::Cool, true);

  void SetUp() override {
    auto& store = reload();
    auto cool = store.GetUserProfile(ProfileType::Cool, true);
    cool->Locked = false;
    store.SetSelectedProfile(cool);
  }
  int newestOnDisk() const {
    return std::max(profileIn(own).ActiveStep, profileIn(kSelectedProfileFile).ActiveStep);
  }
  // What the next scene's store goes on from, checked against what was on disk before it.
  void expectTheNewestWins(const std::string& when) {
    const int newest = newestOnDisk();
    auto& next = reload();
    EXPECT_EQ(next.SelectedProfile->ActiveStep, newest) << when;
    EXPECT_EQ(next.GetUserProfile(ProfileType::Cool, true)->ActiveStep, newest)
        << when << ": the start routing reads the profile's own file";
    EXPECT_EQ(bytesOf(own), bytesOf(kSelectedProfileFile)) << when << ": the files agree again";
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos)
          << when << ": " << entry.path() << " was left behind";
  }
};

TEST_F(KilledSave, AtEveryStepOfBothWritesLeavesTheNewestSaveToWin) {
  int steps = 0;
  {
    data::SaveFolder::StepWatch count([&](std::string_view) { ++steps; });
    auto& store = reload();
    store.SetUserProfile(store.SelectedProfile);
  }
  ASSERT_EQ(steps, 6) << "two writes of three steps each";
  struct Killed {};
  for (int killAfter = 1; killAfter <= steps; ++killAfter) {
    auto& store = reload();
    const int older = store.SelectedProfile->ActiveStep;
    ++store.SelectedProfile->ActiveStep;
    int step = 0;
    data::SaveFolder::StepWatch kill([&](std::string_view) {
      if (++step == killAfter) throw Killed{};
    });
    EXPECT_THROW(store.SetUserProfile(store.SelectedProfile), Killed);
    if (killAfter >= 3) {
      EXPECT_EQ(newestOnDisk(), older + 1) << "a file holds the new record";
    }
    expectTheNewestWins("killed after step " + std::to_string(killAfter));
  }
}

TEST_F(KilledSave, ByARealKillAtAnyMomentLeavesTheNewestSaveToWin) {
  std::mt19937 random(2024);
  int betweenTheWrites = 0;
  for (int round = 0; round < 300; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto& store = reload();
      for (;;) {
        ++store.SelectedProfile->ActiveStep;
        store.SetUserProfile(store.SelectedProfile);
      }
    }
    ::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    if (bytesOf(own) != bytesOf(kSelectedProfileFile)) ++betweenTheWrites;
    expectTheNewestWins("round " + std::to_string(round));
  }
  std::cout << betweenTheWrites << " of 300 kills fell between the two writes\n";
}

}  // namespace
