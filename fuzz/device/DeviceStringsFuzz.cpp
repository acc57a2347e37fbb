// Interface paths, identities and product and manufacturer strings come
// from the system and from the devices themselves. Whatever they hold, the
// device table keeps only what it promises (matching mice, no third
// collection, paths that fit, names of at most 64 units), the listing and
// the protocol object take its paths, and the form's selection dialog
// names each mouse by its version and product string.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <span>
#include <string>

#include "device/HidClient.h"
#include "device/IcGM06Vx.h"
#include "fuzz/FuzzInput.h"
#include "tests/support/MainFormRig.h"

namespace {

constexpr SUsbId kMouseIds[] = {{0x3E71, 0x0A24}, {0x5D93, 0x46B8}};
constexpr int kMostInterfaces = 24;

void Check(bool condition) {
  if (!condition) std::abort();
}

// Most interfaces carry one of the mouse's identities and a version near
// its window, so that the table accepts some of them.
HidAttributes AttributesFrom(FuzzInput& in) {
  const std::uint8_t kind = in.Byte();
  if (kind >= 0xC0) return {in.Number(), in.Number(), in.Number()};
  const SUsbId& id = kMouseIds[kind & 1];
  return {id.VID, id.PID, static_cast<std::uint16_t>(0x0700 + in.Byte() % 0x20)};
}

void AddInterfaces(FuzzInput& in, VirtualHidBackend& hid,
                   const std::shared_ptr<VirtualMirel>& controller) {
  for (int n = 0; n < kMostInterfaces && !in.Empty(); ++n) {
    SVirtualInterface entry;
    entry.path = in.Text(1100);
    entry.attributes = AttributesFrom(in);
    const std::uint8_t flags = in.Byte();
    if (flags & 1) entry.product = in.Text(100);
    if (flags & 2) entry.manufacturer = in.Text(100);
    entry.mouseClass = (flags & 4) == 0;
    if ((flags & 8) == 0) entry.controller = controller;
    hid.AddInterface(std::move(entry));
  }
}

std::u16string At(const char16_t* text) { return text == nullptr ? u"" : std::u16string(text); }

void CheckTable(CHidClient& client) {
  Check(client.GetRecognizedDevices() <= CHidClient::kMaxDevices);
  for (int i = 0; i < client.GetRecognizedDevices(); ++i) {
    const std::u16string path = At(client.GetDevice(i));
    Check(path.find(u"&mi_01&col03") == std::u16string::npos);
    Check(path.size() < CHidClient::kPathCapacity);
    for (const char16_t* name : {client.GetDeviceName(i), client.GetVendorName(i)}) {
      Check(!At(name).empty() && At(name).size() <= kHidStringUnits);
    }
    const std::uint16_t version = client.GetDeviceVer(i);
    Check(version >= 0x0704 && version <= 0x0711);
    Check(At(client.GetDeviceID(i)).size() == 18);  // "VID=XXXX, PID=XXXX"
  }
}

// Each path the table holds is taken whole by the protocol object, or
// refused whole when it is empty or too long for it.
void CheckProtocolPaths(CHidClient& client, VirtualHidBackend& hid, Clock& clock) {
  CIcGM06Vx protocol(hid, clock);
  for (int i = 0; i < client.GetRecognizedDevices(); ++i) {
    const std::u16string path = At(client.GetDevice(i));
    const int stored = protocol.SetDevicePath(path);
    Check(stored == (!path.empty() && path.size() <= CIcGM06Vx::kMaxPathLength ? 1 : 0));
    Check(stored ? protocol.IsDevicePath(path) == 1 : protocol.DevicePath().empty());
  }
}

std::wstring Entry(std::uint16_t version, const std::u16string& product) {
  wchar_t number[8];
  std::swprintf(number, 8, L"%x", version);
  return number + std::wstring(L": ") + std::wstring(product.begin(), product.end());
}

// The form's connect over the same interfaces: with several mice the
// selection dialog lists them all; the choice comes from the input.
void CheckSelection(FuzzInput& in, FormRig& rig, CHidClient& client) {
  const int count = client.GetRecognizedDevices();
  rig.view.selections.push_back({{in.Byte() % std::max(count, 1)}, in.Byte() % (count + 2) - 1, 1});
  rig.form.ConnectDevice();
  rig.view.RunTimers(2000);
  if (count < 2) return;
  const auto& entries = rig.view.selectionEntries;
  Check(entries.size() == 1 && entries[0].size() == static_cast<std::size_t>(count));
  // Each entry names the mouse, then its position and what of its path
  // tells it from another mouse of its kind.
  for (int i = 0; i < count; ++i) {
    const std::wstring& entry = entries[0][static_cast<std::size_t>(i)];
    const std::wstring named = Entry(client.GetDeviceVer(i), At(client.GetDeviceName(i))) + L" (" +
                               std::to_wstring(i + 1) + L", ";
    Check(entry.rfind(named, 0) == 0 && entry.back() == L')');
  }
}

}  // namespace

// The input: interfaces after the rig's own mouse, then the choice made
// in the selection dialog.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(std::span(data, size));
  FormRig rig;
  AddInterfaces(in, rig.hid, std::make_shared<VirtualMirel>(0x0704));
  CHidClient client(rig.hid, [](std::u16string_view, std::u16string_view) {});
  client.CreateDeviceTable(kMouseIds, 2, 0x0704, 0x0711);
  CheckTable(client);
  client.ShowCurrentTable(1);
  CheckProtocolPaths(client, rig.hid, rig.clock);
  CheckSelection(in, rig, client);
  CHidClient all(rig.hid);
  all.CreateDeviceTable(0, 0, false);
  all.ShowCurrentTable(0);
  return 0;
}
