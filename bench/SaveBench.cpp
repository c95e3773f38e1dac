// Encoding and decoding one profile record (6 items, 2 awards) in memory, the work behind
// every profile save and read.
#include <benchmark/benchmark.h>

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

void BM_EncodeProfile(benchmark::State& state) {
  const auto profile = sampleProfile();
  for (auto _ : state) benchmark::DoNotOptimize(data::encodeUserProfile(profile));
}
BENCHMARK(BM_EncodeProfile);

void BM_DecodeProfile(benchmark::State& state) {
  const auto bytes = data::encodeUserProfile(sampleProfile());
  for (auto _ : state)
    benchmark::DoNotOptimize(data::decodeUserProfile(bytes.data(), bytes.size()));
}
BENCHMARK(BM_DecodeProfile);

void BM_ProfileRoundTrip(benchmark::State& state) {
  const auto profile = sampleProfile();
  for (auto _ : state) {
    const auto bytes = data::encodeUserProfile(profile);
    benchmark::DoNotOptimize(data::decodeUserProfile(bytes.data(), bytes.size()));
  }
}
BENCHMARK(BM_ProfileRoundTrip);

}  // namespace
