#include "cli/MacroCheckCommands.h"

#include <cstdio>

#include "cli/CliFailure.h"
#include "cli/FileAccess.h"
#include "cli/Report.h"
#include "config/ScriptMap.h"
#include "macro/CommandWalk.h"
#include "macro/MacroChecker.h"
#include "macro/MacroFileFormat.h"
#include "macro/MacroTimeline.h"
#include "macro/TickPresets.h"

namespace {

SMacroCheckInput CheckInputOf(const SMacroContents& contents, const SCliArguments& arguments) {
  SMacroCheckInput check;
  check.tickMs = contents.tickUnits * kMsPerTickUnit;
  check.macroArea = contents.area.IsMacro();
  check.input.locks = arguments.locks;
  check.input.buttons = arguments.held;
  return check;
}

std::string FindingLine(const SMacroFinding& finding) {
  return std::string(IsInformational(finding.kind) ? "note: " : "") + "row " +
         std::to_string(finding.row) + " (offset " + std::to_string(finding.offset) +
         "): " + FindingText(finding);
}

std::string EventLine(const SPlayEvent& event, const CCommandWalk& walk,
                      std::span<const std::uint8_t> bytes) {
  char head[40];
  std::snprintf(head, sizeof head, "%8d ms  row %3d  ", event.ms, walk.RowAt(event.offset));
  std::string line = head + EventText(event, bytes);
  if (event.variables) line += "  " + VariablesText(event);
  return line;
}

std::string EventJson(const SPlayEvent& event, const CCommandWalk& walk,
                      std::span<const std::uint8_t> bytes) {
  std::string json = "{\"ms\":" + std::to_string(event.ms) +
                     ",\"row\":" + std::to_string(walk.RowAt(event.offset)) +
                     ",\"offset\":" + std::to_string(event.offset) +
                     ",\"send\":" + JsonQuoted(EventText(event, bytes));
  if (event.variables) {
    const auto& v = *event.variables;
    json += ",\"variables\":[" + std::to_string(v[0]) + "," + std::to_string(v[1]) + "," +
            std::to_string(v[2]) + "],\"jumped\":" + (event.jumped ? "true" : "false");
  }
  return json + "}";
}

}  // namespace

SMacroContents ReadMacroToPlay(MacroForm form, const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path, kLargestMacroInput);
  const bool macroFile =
      form == MacroForm::File && ParseMacroFileHeader(MacroFileKind::Macro, bytes).has_value();
  const std::optional<UploadArea> area = macroFile ? MacroArea(0) : ScriptArea(kScriptCount - 1);
  const SMacroContents current{*area, {}, static_cast<std::uint8_t>(TickUnitsOf(0)), ModeByteOf(0)};
  return ParseMacro(bytes, form, current, path);
}

void PrintMacroCheck(const SMacroContents& contents, const SCliArguments& arguments,
                     std::ostream& out) {
  const SMacroCheck check = CheckMacro(contents.commands, CheckInputOf(contents, arguments));
  for (const SMacroFinding& finding : check.findings) out << FindingLine(finding) << "\n";
  out << "one pass: "
      << (check.passMs ? std::to_string(*check.passMs) + " ms" : std::string("does not end"))
      << "\n";
  if (!check.findings.empty())
    throw CliFailure{kExitFindings, std::to_string(check.findings.size()) + " finding(s)"};
}

void PrintMacroPlay(const SMacroContents& contents, const SCliArguments& arguments,
                    std::ostream& out) {
  const SMacroCheckInput check = CheckInputOf(contents, arguments);
  const SPlayResult played = PlayMacro(contents.commands, check.tickMs, check.input, check.limits);
  const CCommandWalk walk(contents.commands);
  if (arguments.json) {
    out << "{\"tickMs\":" << check.tickMs << ",\"stop\":" << JsonQuoted(StopText(played.stop))
        << ",\"endMs\":" << played.endMs << ",\"events\":[";
    for (std::size_t i = 0; i < played.events.size(); ++i)
      out << (i > 0 ? "," : "") << EventJson(played.events[i], walk, contents.commands);
    out << "]}\n";
    return;
  }
  out << "tick " << check.tickMs << " ms\n";
  for (const SPlayEvent& event : played.events)
    out << EventLine(event, walk, contents.commands) << "\n";
  out << "stopped: " << StopText(played.stop) << " at " << played.endMs << " ms\n";
}

void WarnOfMacroFindings(const SMacroContents& contents, const SCliArguments& arguments,
                         std::ostream& err) {
  const SMacroCheck check = CheckMacro(contents.commands, CheckInputOf(contents, arguments));
  for (const SMacroFinding& finding : check.findings)
    err << "mirelctl: warning: " << FindingLine(finding) << "\n";
  if (arguments.strict && !check.findings.empty())
    throw CliFailure{kExitFindings, "not written (--strict): " +
                                        std::to_string(check.findings.size()) + " finding(s)"};
}
