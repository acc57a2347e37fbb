// The import takes a profile file and its attachment from wherever the
// user found them. Whatever they hold, the import ends (no box left open,
// the form not busy), writes to the mouse only registers of the profile it
// imports into (its buttons, sensitivity, macros and the scripts), and
// leaves a profile name and picture the program can keep. A file it
// refuses with a message changes no register at all.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>
#include <vector>

#include "app/ProfileLooks.h"
#include "config/ProfileFile.h"
#include "config/RegisterMap.h"
#include "config/ScriptMap.h"
#include "fuzz/FuzzInput.h"
#include "tests/support/MainFormRig.h"

namespace {

const std::wstring kFile = L"D:\\Stick\\in.POF";
const std::wstring kAttachment = L"D:\\Stick\\in.ATT";

void Check(bool condition) {
  if (!condition) std::abort();
}

// What an import into `profile` may write: nothing for the standard
// profile; for a custom one its button block, sensitivity registers and
// macro areas, every script area (any script may belong to it), and the
// profile register the display makes active.
std::set<int> WritableRegisters(int profile) {
  std::set<int> writable;
  if (profile == 0) return writable;
  writable.insert(kProfileRegister);
  for (int r = 0; r < kButtonBlockSize; ++r) writable.insert(ButtonBlockBase(profile) + r);
  for (int r : SensitivityExtensionRegisters(profile)) writable.insert(r);
  for (int r = 0; r < kMacroAreaSize * kMacroAreasPerProfile; ++r)
    writable.insert(MacroBlockBase(profile) + r);
  for (const ScriptRegisters& s : kScripts) {
    for (int r : {s.mode, s.lengthLow, s.lengthHigh, s.delayUnits}) writable.insert(r);
    for (int r = 0; r < s.capacity; ++r) writable.insert(s.dataStart + r);
  }
  return writable;
}

std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> span) {
  return std::vector<std::uint8_t>(span.begin(), span.end());
}

}  // namespace

// The input: the profile imported into, the length of the profile file,
// the profile file, then the attachment (none when nothing is left).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(std::span(data, size));
  const int profile = in.Byte() % 4;
  const std::size_t fileSize = in.Number();
  const std::span<const std::uint8_t> rest = in.Rest();
  const std::size_t split = std::min(fileSize, rest.size());
  FormRig rig;
  rig.Load(profile);
  rig.files.Put(kFile, Bytes(rest.first(split)));
  if (split < rest.size()) rig.files.Put(kAttachment, Bytes(rest.subspan(split)));
  const RegisterImage before = rig.mouse.Registers();

  rig.form.ImportProfile(kFile);

  Check(!rig.form.Busy());
  for (const TestFormView::Box& box : rig.view.boxes) Check(box.progressRange == 0 || box.closedWith);
  if (!rig.view.stopMessages.empty()) Check(rig.mouse.Registers() == before);
  const std::set<int> writable = WritableRegisters(profile);
  for (std::size_t r = 0; r < before.size(); ++r) {
    if (rig.mouse.Register(static_cast<int>(r)) != before[r])
      Check(writable.count(static_cast<int>(r)) != 0);
  }
  for (int p = 0; p < 4; ++p) {
    Check(rig.form.Looks().Name(p).size() < kProfileNameCapacity);
    const std::wstring picture = rig.form.Looks().PictureName(p);
    Check(picture.empty() || IsValidPictureName(picture));
  }
  return 0;
}
