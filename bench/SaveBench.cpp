// Encoding and decoding one profile record (6 items, 2 awards; 1.8 KB) in memory, the work
// behind every profile save and read. Each benchmark reports the heap allocations of one
// iteration (allocs, alloc_bytes).
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "data/SaveCodec.h"

namespace {

Vantorel::Models::UserProfile sampleProfile() {
  Vantorel::Models::UserProfile p;
  p.LevelIndex = 2;
  p.ActiveStep = 41;
  p.Male = true;
  p.ProfileType = Vantorel::Helpers::ProfileType::Cool;
  p.PersonalityScores = Vantorel::Models::freshScores();
  p.CharacterItems = std::vector<std::string>{"Backpack_Red", "Guitar",        "Dog",
                                              "Headphones",   "Schulranzen_ü", "Rocket_🚀"};
  p.PersonlityAwards = std::vector<std::string>{"Diligence", "Kindness"};
  return p;
}

// Runs body once per iteration and reports its allocations.
template <class Body>
void measure(benchmark::State& state, Body body) {
  const auto before = bench::allocationsSoFar();
  for (auto _ : state) body();
  const auto after = bench::allocationsSoFar();
  const auto perIteration = benchmark::Counter::kAvgIterations;
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(after.count - before.count), perIteration);
  state.counters["alloc_bytes"] =
      benchmark::Counter(static_cast<double>(after.bytes - before.bytes), perIteration);
}

void BM_EncodeProfile(benchmark::State& state) {
  const auto profile = sampleProfile();
  measure(state, [&] { benchmark::DoNotOptimize(data::encodeUserProfile(profile)); });
}
BENCHMARK(BM_EncodeProfile);

void BM_DecodeProfile(benchmark::State& state) {
  const auto bytes = data::encodeUserProfile(sampleProfile());
  measure(state,
          [&] { benchmark::DoNotOptimize(data::decodeUserProfile(bytes.data(), bytes.size())); });
}
BENCHMARK(BM_DecodeProfile);

void BM_ProfileRoundTrip(benchmark::State& state) {
  const auto profile = sampleProfile();
  measure(state, [&] {
    const auto bytes = data::encodeUserProfile(profile);
    benchmark::DoNotOptimize(data::decodeUserProfile(bytes.data(), bytes.size()));
  });
}
BENCHMARK(BM_ProfileRoundTrip);

// As a caller that keeps its buffer and record does: the steady state allocates nothing.
void BM_ProfileRoundTripReusing(benchmark::State& state) {
  const auto profile = sampleProfile();
  std::vector<std::uint8_t> bytes;
  Vantorel::Models::UserProfile read;
  measure(state, [&] {
    data::encodeUserProfileInto(profile, bytes);
    data::decodeUserProfileInto(bytes.data(), bytes.size(), read);
    benchmark::DoNotOptimize(read);
  });
}
BENCHMARK(BM_ProfileRoundTripReusing);

}  // namespace
