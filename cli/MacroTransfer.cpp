#include "cli/MacroTransfer.h"

#include <utility>

#include "cli/CliFailure.h"
#include "cli/TextInput.h"
#include "config/RegisterMap.h"
#include "config/ScriptMap.h"
#include "macro/MacroFileFormat.h"
#include "macro/MacroText.h"
#include "macro/TickPresets.h"

namespace {

MacroFileKind KindOf(const UploadArea& area) {
  return area.IsMacro() ? MacroFileKind::Macro : MacroFileKind::Script;
}

std::uint8_t Cached(CIcGM06Vx& protocol, int reg) {
  return static_cast<std::uint8_t>(protocol.Entry(reg).value);
}

SMacroContents FromText(const std::vector<std::uint8_t>& bytes, SMacroContents contents,
                        const std::string& source) {
  const std::string_view text = TextOfInput(bytes, source);
  SMacroTextError error;
  const auto commands = ReadMacroText(text, contents.tickUnits * kMsPerTickUnit, error);
  if (!commands) {
    throw CliFailure{kExitBadFile, source + ":" + std::to_string(error.line) + ":" +
                                       std::to_string(error.column) + ": " +
                                       Printable(error.message)};
  }
  contents.commands = *commands;
  return contents;
}

// The file states its length and holds exactly that many command bytes:
// one holding more or fewer is refused, never cut.
SMacroContents FromFile(const std::vector<std::uint8_t>& bytes, SMacroContents contents,
                        const std::string& source) {
  const MacroFileKind kind = KindOf(contents.area);
  const auto header = ParseMacroFileHeader(kind, bytes);
  const auto size = static_cast<std::size_t>(MacroFileHeaderSize(kind));
  if (!header || bytes.size() - size != static_cast<std::size_t>(header->length)) {
    throw CliFailure{
        kExitBadFile,
        source + " is not a " + (kind == MacroFileKind::Macro ? "macro" : "script") + " file"};
  }
  const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(size);
  contents.commands.assign(first, first + header->length);
  contents.tickUnits = header->tickUnits;
  contents.modeByte = header->modeByte;
  return contents;
}

}  // namespace

UploadArea AreaOfButton(CIcGM06Vx& protocol, int profile, int group) {
  const int code = Cached(protocol, FunctionCodeRegister(profile, group));
  if (const auto script = ScriptOfFunctionCode(code)) return *ScriptArea(*script);
  if (const auto macro = MacroAreaOfButton(profile, group)) return *macro;
  throw CliFailure{kExitUsage, "button " + std::to_string(group + 1) +
                                   " has no macro; only a script function gives it commands"};
}

std::string AreaName(const UploadArea& area) {
  if (!area.IsMacro()) return "script " + std::to_string(area.script + 1);
  // Button b (2..6) runs the macro of its group b - 1: area (p - 1) * 6 + b - 2.
  return "macro of profile " + std::to_string(area.macro / kMacroAreasPerProfile + 1) + " button " +
         std::to_string(area.macro % kMacroAreasPerProfile + 2);
}

SMacroContents ReadMacro(CMouseSession& session, const UploadArea& area) {
  auto contents = ReadWholeMacro(session, area);
  if (!contents) throw CliFailure{kExitDevice, "the mouse states a length beyond the area"};
  return *std::move(contents);
}

std::optional<SMacroContents> ReadWholeMacro(CMouseSession& session, const UploadArea& area) {
  CIcGM06Vx& protocol = session.Protocol();
  std::vector<int> lengths = {area.lengthLow};
  if (area.lengthHigh >= 0) lengths.push_back(area.lengthHigh);
  session.Read(lengths);
  const int stored = Cached(protocol, area.lengthLow) +
                     (area.lengthHigh >= 0 ? 256 * Cached(protocol, area.lengthHigh) : 0);
  const auto length = area.UsableLength(stored);
  if (!length) return std::nullopt;
  session.Read(area.ReadList(*length));
  SMacroContents contents{area, {}, Cached(protocol, area.delayUnits), Cached(protocol, area.mode)};
  // An area never written has no tick; the editor shows and saves it with
  // its first preset, and so does the text form.
  if (contents.tickUnits == 0)
    contents.tickUnits = static_cast<std::uint8_t>(TickUnitsOf(TickPresetIndexOf(0)));
  for (int i = 0; i < *length; ++i)
    contents.commands.push_back(Cached(protocol, area.dataStart + i));
  return contents;
}

std::vector<std::uint8_t> RenderMacro(const SMacroContents& contents, MacroForm form) {
  if (form == MacroForm::Bytes) return contents.commands;
  if (form == MacroForm::File) {
    const auto file = BuildMacroFile(KindOf(contents.area), contents.tickUnits, contents.modeByte,
                                     contents.commands);
    return file.value_or(std::vector<std::uint8_t>{});
  }
  const std::string text = WriteMacroText(contents.commands, contents.tickUnits * kMsPerTickUnit);
  return {text.begin(), text.end()};
}

SMacroContents ParseMacro(const std::vector<std::uint8_t>& bytes, MacroForm form,
                          const SMacroContents& current, const std::string& source) {
  SMacroContents contents = current;
  if (form == MacroForm::Text)
    contents = FromText(bytes, current, source);
  else if (form == MacroForm::File)
    contents = FromFile(bytes, current, source);
  else
    contents.commands = bytes;
  if (contents.commands.size() > static_cast<std::size_t>(contents.area.capacity)) {
    throw CliFailure{kExitBadFile, source + ": " + std::to_string(contents.commands.size()) +
                                       " bytes do not fit the " +
                                       std::to_string(contents.area.capacity) + " of the area"};
  }
  return contents;
}

void WriteMacro(CMouseSession& session, const SMacroContents& contents) {
  CIcGM06Vx& protocol = session.Protocol();
  const UploadArea& area = contents.area;
  const int length = static_cast<int>(contents.commands.size());
  for (int i = 0; i < length; ++i)
    protocol.SetCachedValue(area.dataStart + i, contents.commands[static_cast<std::size_t>(i)]);
  protocol.SetCachedValue(area.lengthLow, length & 0xFF);
  if (area.lengthHigh >= 0) protocol.SetCachedValue(area.lengthHigh, length >> 8);
  protocol.SetCachedValue(area.mode, contents.modeByte);
  protocol.SetCachedValue(area.delayUnits, contents.tickUnits);
  session.WriteChanged(area.WriteList(length));
}
