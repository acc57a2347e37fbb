// Speed of the player and the checker on the largest script: blocks that
// repeat 255 times, each counting a variable, pressing and releasing a key
// and testing a variable that never matches, played to the limit of 60 s
// of virtual time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "macro/MacroChecker.h"
#include "macro/MacroPlayer.h"

namespace {

constexpr std::size_t kScriptCapacity = 512;
constexpr int kTickMs = 12;

std::vector<std::uint8_t> LargestScript() {
  constexpr std::size_t kBlock = 18;
  std::vector<std::uint8_t> script;
  for (int key = 0x04; script.size() + kBlock <= kScriptCapacity; ++key) {
    const auto start = static_cast<std::uint8_t>(script.size());
    const auto high = static_cast<std::uint8_t>(script.size() >> 8);
    const auto next = static_cast<int>(script.size() + kBlock);
    script.insert(script.end(),
                  {0x02, 0xFE, 0x00,        // loop 255
                   0x83, 0x04, 0x0C, 0x01,  // set A = A + 1
                   static_cast<std::uint8_t>(key), static_cast<std::uint8_t>(key + 0x80), 0x83,
                   0x03, 0x04, 0x07, static_cast<std::uint8_t>(next & 0xFF),
                   static_cast<std::uint8_t>(next >> 8),  // if B == 7 goto next: never
                   0x82, start, high});                   // endloop
  }
  script.resize(kScriptCapacity, 0x7F);
  return script;
}

void BM_PlayLargestScriptToItsLimit(benchmark::State& state) {
  const std::vector<std::uint8_t> script = LargestScript();
  SPlayResult played;
  for (auto _ : state) {
    played = PlayMacro(script, kTickMs);
    benchmark::DoNotOptimize(played.events.data());
  }
  state.counters["events"] = static_cast<double>(played.events.size());
  state.counters["virtual_ms"] = played.endMs;
  state.counters["stopped_at_limit"] = played.stop == PlayStop::TimeLimit ? 1 : 0;
}
BENCHMARK(BM_PlayLargestScriptToItsLimit)->Unit(benchmark::kMicrosecond);

void BM_CheckLargestScript(benchmark::State& state) {
  const std::vector<std::uint8_t> script = LargestScript();
  for (auto _ : state) benchmark::DoNotOptimize(CheckMacro(script, {.tickMs = kTickMs}).findings);
}
BENCHMARK(BM_CheckLargestScript)->Unit(benchmark::kMicrosecond);

}  // namespace
