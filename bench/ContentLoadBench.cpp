// Reading and checking a content pack as check-content does, on the shipped pack made N times
// bigger (every chapter, item, template and text N times over, tests/data/ScaledPack.h): the
// time must grow with the pack, not faster, so a pack 100 times the shipped one loads in under
// a second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "data/ContentLoader.h"
#include "data/ScaledPack.h"
#include "platform/Engine.h"
#include "run/RunTemplateComponents.h"

namespace {

// The packs of this process, each written once, under one temporary folder removed at exit.
class ScaledPacks {
 public:
  ScaledPacks() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "hallpass-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
  }
  ~ScaledPacks() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  const std::string& timesOver(int times) {
    auto [it, added] = dirs_.emplace(times, root_ + "/x" + std::to_string(times));
    if (added) scaled_pack::writeScaledPack(HALLPASS_CONTENT_DIR, it->second, times);
    return it->second;
  }

 private:
  std::string root_;
  std::map<int, std::string> dirs_;
};

ScaledPacks& packs() {
  static ScaledPacks instance;
  return instance;
}

void BM_ContentLoad(benchmark::State& state) {
  const std::string& dir = packs().timesOver(static_cast<int>(state.range(0)));
  data::ContentRules rules;
  run::registerTemplateComponents(rules.components);
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<platform::Engine>();
    state.ResumeTiming();
    data::ContentReport report = data::inspectContent(*engine, dir, rules);
    state.PauseTiming();
    for (const auto& fault : report.faults)
      if (fault.isError()) {
        state.SkipWithError(("the pack has an error: " + fault.text()).c_str());
        break;
      }
    report = {};
    engine.reset();  // the templates go with their engine
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ContentLoad)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
