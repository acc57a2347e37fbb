// Finding the mouse, choosing among several, and reacting when mice arrive
// or disappear. No path here shows a message: the page says it all.
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "app/FormIds.h"
#include "app/MainForm.h"
#include "device/MouseIdTable.h"

namespace {

// The part of a device path that tells two mice of one kind apart: the
// instance between its second and third '#' ("8&2a3b00&0&0000"), or its
// end when the path is not shaped so.
std::wstring InstanceOfPath(const char16_t* path) {
  const std::u16string_view text = path == nullptr ? u"" : path;
  const std::size_t first = text.find(u'#');
  const std::size_t second = first == text.npos ? text.npos : text.find(u'#', first + 1);
  const std::size_t third = second == text.npos ? text.npos : text.find(u'#', second + 1);
  std::u16string_view part = third != text.npos ? text.substr(second + 1, third - second - 1)
                                                : text.substr(text.size() > 16 ? text.size() - 16 : 0);
  return std::wstring(part.begin(), part.end());
}

// "704: Orvo Mirel Gaming Mouse (2, 8&2a3b00&0&0001)": the version in
// lowercase hexadecimal, the product, and what tells equal mice apart:
// the position in the list and the instance of the device path.
std::wstring SelectionEntry(int position, std::uint16_t version, const char16_t* product,
                            const char16_t* path) {
  wchar_t number[8];
  std::swprintf(number, 8, L"%x", version);
  std::wstring entry = number;
  entry += L": ";
  for (const char16_t* c = product; c != nullptr && *c != 0; ++c) entry += wchar_t(*c);
  return entry + L" (" + std::to_wstring(position) + L", " + InstanceOfPath(path) + L")";
}

}  // namespace

int CMainForm::FirstPage(HidPort& hid) {
  CHidClient client(hid);
  return client.CreateDeviceTable(kMouseIds.data(), static_cast<int>(kMouseIds.size()),
                                  kMinMouseVersion, kMaxMouseVersion) > 0
             ? 2
             : 0;
}

int CMainForm::BuildDeviceTable() {
  return hidClient_.CreateDeviceTable(kMouseIds.data(), static_cast<int>(kMouseIds.size()),
                                      kMinMouseVersion, kMaxMouseVersion);
}

void CMainForm::ConnectDevice() {
  BuildDeviceTable();
  hidClient_.RegisterNotify(window_);
  protocol_.Reset();
  selectedDevice_ = 0;
  const int found = hidClient_.GetRecognizedDevices();
  deviceCount_ = found;
  if (found > 1) {
    std::vector<std::wstring> entries;
    for (int i = 0; i < found; ++i)
      entries.push_back(SelectionEntry(i + 1, hidClient_.GetDeviceVer(i),
                                       hidClient_.GetDeviceName(i), hidClient_.GetDevice(i)));
    highlighted_ = -1;
    selectedDevice_ = view_->RunDeviceSelection(entries, *this);
    view_->KillTimer(timer_id::kSelectKeepAlive);
    if (highlighted_ >= 0) protocol_.SendControl(6, 3, 3);
    highlighted_ = -1;
  }
  if (found > 0 && (selectedDevice_ < 0 || selectedDevice_ >= found)) {
    selectedDevice_ = 0;
    deviceCount_ = 0;
    OnCancel();
  } else if (found > 0) {
    protocol_.SelectControllerType(hidClient_.GetDeviceVer(selectedDevice_));
    if (protocol_.OpenPath(hidClient_.GetDevice(selectedDevice_))) {
      identification_.emplace(protocol_);
      ContinueIdentification();
      return;
    }
  }
  EndConnect(false);
}

// Attempts follow each other at once while the mouse answers, so an
// answering mouse is identified within the call; a failed attempt's pause
// is waited on the window timer, so a mouse that does not answer never
// holds the window for more than one attempt.
void CMainForm::ContinueIdentification() {
  view_->KillTimer(timer_id::kIdentify);
  if (!identification_) return;
  auto state = identification_->Step();
  while (state == CControllerIdentification::State::Pending &&
         identification_->PauseBeforeNext() == Clock::Duration(0))
    state = identification_->Step();
  if (state == CControllerIdentification::State::Pending) {
    if (page_ != 2) SetPage(2);
    view_->SetTimer(timer_id::kIdentify,
                    static_cast<int>(identification_->PauseBeforeNext().count()));
    return;
  }
  identification_.reset();
  EndConnect(state == CControllerIdentification::State::Identified);
}

void CMainForm::EndConnect(bool identified) {
  const bool opening = std::exchange(openingConnect_, false);
  if (identified) {
    folders_.SetupDataFolders(registry_, *files_, *shell_);
    connected_ = true;
    if (opening) view_->SwitchOffPointerAcceleration();
    OfferJournalRecovery();
    StartLoadConfiguration();
    return;
  }
  connected_ = false;
  if (page_ != 0) SetPage(0);
}

void CMainForm::OnHighlight(int entry) {
  const bool first = highlighted_ < 0;
  if (!first) protocol_.SendControl(6, 3, 3);
  highlighted_ = entry;
  // Talk to the highlighted mouse with its own report length: the length
  // left from an earlier connect (or the initial 10) would be refused by
  // the mouse, each command retried for seconds while the dialog hangs.
  protocol_.SelectControllerType(hidClient_.GetDeviceVer(entry));
  protocol_.SetDevicePath(hidClient_.GetDevice(entry));
  protocol_.Resume();
  protocol_.SendControl(5, 0, 0);
  clock_->Sleep(Clock::Duration(40));
  protocol_.SendControl(6, 3, 0);
  if (first) view_->SetTimer(timer_id::kSelectKeepAlive, timer_id::kKeepAlivePeriodMs);
}

void CMainForm::ResetAfterDeviceLoss() {
  busy_ = false;
  load_.reset();
  tabDuringLoad_.reset();
  unsaved_[Slot(currentProfile_)] = false;
  view_->EnableControl(form_id::kApply, false);
  view_->EnableControl(form_id::kDone, true);
  StopAllTimers();
  if (page_ != 0) SetPage(0);
}

int CMainForm::OnDeviceChange(int event) {
  if (event == kDeviceArrival && !connected_) {
    const int found = BuildDeviceTable();
    if (found > 0 && hidClient_.GetRecognizedDevices() == deviceCount_) return 0;
    ResetAfterDeviceLoss();
    ConnectDevice();
  } else if (event == kDeviceRemoveComplete && connected_) {
    BuildDeviceTable();
    for (int i = hidClient_.GetRecognizedDevices() - 1; i >= 0; --i) {
      if (protocol_.IsDevicePath(hidClient_.GetDevice(i))) {
        selectedDevice_ = i;
        return 0;
      }
    }
    connected_ = false;
    ResetAfterDeviceLoss();
    ConnectDevice();
  }
  return 0;
}
