// One engine frame with many live objects, each with a per-frame component and a routine
// waiting on a condition: the shape of a busy corridor scene.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"

namespace {

struct Ticker : platform::ComponentOf<Ticker> {
  int ticks = 0;
  void onUpdate() override { ++ticks; }
  platform::Routine waitForMany() {
    co_await platform::waitUntil([this] { return ticks < 0; });
  }
};

void EngineFrameWithShownObjects(benchmark::State& state) {
  platform::Engine engine;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    platform::GameObject& o = engine.create("Object" + std::to_string(i));
    o.transform().setLocalPosition({static_cast<float>(i) * 0.5f, 0, 0});
    auto& ticker = o.addComponent<Ticker>();
    ticker.startRoutine(ticker.waitForMany());
  }
  engine.step(1.0f / 60);  // first starts
  for (auto _ : state) engine.step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(EngineFrameWithShownObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
