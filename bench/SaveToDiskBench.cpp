// A crash-safe save of one profile to disk: what the level run does at every counted step,
// about 4.4 times a second while walking. It must stay far below a 16.7 ms frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "data/GameDataController.h"
#include "data/SaveCodec.h"
#include "data/SaveFolder.h"

namespace {

void BM_CrashSafeProfileSave(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "hallpass-bench-XXXXXX").string();
  const std::string dir = ::mkdtemp(pattern.data());
  const data::SaveFolder folder(dir);
  auto profile = Vantorel::Managers::newProfile(Vantorel::Helpers::ProfileType::Nerd, true);
  for (auto _ : state) {
    ++profile.ActiveStep;
    const std::string error =
        folder.writeAtomically("/profile_Nerd_True_.save", data::encodeUserProfile(profile));
    if (!error.empty()) state.SkipWithError(error.c_str());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CrashSafeProfileSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
