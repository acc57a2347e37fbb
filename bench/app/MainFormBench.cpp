// The configuration load and a full profile apply against the virtual mouse
// at zero latency: the CPU our own code spends per register, and, reported
// as counters, the timer ticks, virtual time and feature calls each flow
// used against the least its pacing allows (one register per 10 ms tick).
// The import also counts the reads it makes before its first write, to
// learn the old bytes an undo needs, and what they cost at that pace.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "config/RegisterMap.h"
#include "config/ScriptMap.h"
#include "config/UploadArea.h"
#include "tests/support/MainFormRig.h"

namespace {

int FeatureCalls(const FormRig& rig) {
  return static_cast<int>(rig.mouse.ReceivedReports().size() + rig.mouse.GetCalls());
}

void BM_ConfigurationLoad(benchmark::State& state) {
  int ticks = 0, calls = 0;
  Clock::Duration virtualTime{0};
  for (auto _ : state) {
    FormRig rig;
    rig.form.ConnectDevice();
    rig.mouse.ClearLog();
    const auto start = rig.clock.Now();
    rig.view.RunTransfers();
    ticks = rig.view.ticksById[0x900];
    virtualTime = rig.clock.Now() - start;
    calls = FeatureCalls(rig);
  }
  state.counters["load_ticks"] = ticks;
  state.counters["load_ticks_minimum"] = 112;
  state.counters["virtual_ms"] = static_cast<double>(virtualTime.count());
  state.counters["feature_calls_after_first"] = calls;
  state.SetItemsProcessed(state.iterations() * 113);
}
BENCHMARK(BM_ConfigurationLoad)->Unit(benchmark::kMicrosecond);

void BM_ApplyWholeProfile(benchmark::State& state) {
  int ticks = 0, calls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FormRig rig;
    rig.form.ConnectDevice();
    rig.view.RunTransfers();
    rig.form.SelectProfile(1, true);
    for (int group = 0; group < 6; ++group) {
      rig.form.Protocol().SetCachedValue(FunctionCodeRegister(1, group), 0x27);
      for (int i = 0; i < 4; ++i)
        rig.form.Protocol().SetCachedValue(ParameterRegister(1, group, i), 0x11);
    }
    rig.mouse.ClearLog();
    const int before = rig.view.ticksById[0x902];
    state.ResumeTiming();
    rig.form.ApplyProfile();
    ticks = rig.view.ticksById[0x902] - before;
    calls = FeatureCalls(rig);
  }
  state.counters["apply_ticks"] = ticks;
  state.counters["feature_calls"] = calls;
}
BENCHMARK(BM_ApplyWholeProfile)->Unit(benchmark::kMicrosecond);

// Every macro area of profile 1 full, and its six buttons on the six
// scripts, each full: the most an import can find to read. `seed` makes
// the bytes differ between the mouse and the file.
void FillProfile(VirtualMirel& mouse, int seed) {
  for (int m = 0; m < kMacroAreasPerProfile; ++m) {
    const UploadArea area = *MacroArea(m);
    mouse.SetRegister(area.lengthLow, static_cast<std::uint8_t>(area.capacity));
    for (int i = 0; i < area.capacity; ++i)
      mouse.SetRegister(area.dataStart + i, static_cast<std::uint8_t>(seed + i));
  }
  for (int s = 0; s < kScriptCount; ++s) {
    mouse.SetRegister(FunctionCodeRegister(1, s), static_cast<std::uint8_t>(kFirstScriptCode + s));
    const UploadArea area = *ScriptArea(s);
    mouse.SetRegister(area.lengthLow, static_cast<std::uint8_t>(area.capacity & 0xFF));
    mouse.SetRegister(area.lengthHigh, static_cast<std::uint8_t>(area.capacity >> 8));
    for (int i = 0; i < area.capacity; ++i)
      mouse.SetRegister(area.dataStart + i, static_cast<std::uint8_t>(seed + i));
  }
}

// Reads (0xDF) sent before the first write (0xDE).
int ReadsBeforeFirstWrite(const VirtualMirel& mouse) {
  int reads = 0;
  for (const auto& report : mouse.ReceivedReports()) {
    if (report.size() > 1 && report[1] == 0xDE) break;
    if (report.size() > 1 && report[1] == 0xDF) ++reads;
  }
  return reads;
}

// An import of profile 1 onto a mouse whose profile 1 is as full: with
// argument 1 every macro and script on both sides, with 0 a mouse of
// factory values.
void BM_ImportIntoFullProfile(benchmark::State& state) {
  const bool full = state.range(0) == 1;
  std::vector<std::uint8_t> file;
  {
    FormRig source;
    FillProfile(source.mouse, 0x40);
    source.Load(1);
    source.form.ReadProfileForExport();
    file = source.FileOf(1);
  }
  int reads = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FormRig rig;
    if (full) FillProfile(rig.mouse, 0x10);
    rig.Load(1);
    state.ResumeTiming();
    rig.form.ApplyProfileFile(file);
    rig.form.WriteImportedProfile();
    reads = ReadsBeforeFirstWrite(rig.mouse);
  }
  state.counters["reads_before_write"] = reads;
  state.counters["paced_ms"] = reads * 10.0;
}
BENCHMARK(BM_ImportIntoFullProfile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
