#include "macro/KeyCaptureGate.h"

#include "macro/VirtualKeys.h"

namespace {

constexpr int kVkReturn = 0x0D;

}  // namespace

void CKeyCaptureGate::Begin() {
  capturing_ = true;
  held_.clear();
}

void CKeyCaptureGate::End() {
  capturing_ = false;
  held_.clear();
}

bool CKeyCaptureGate::KeyDown(int vk) {
  if (capturing_) {
    held_.insert(vk);
    return true;
  }
  if (vk == kVkReturn) Begin();
  return false;
}

bool CKeyCaptureGate::KeyUp(int vk) {
  if (!capturing_) return false;
  const bool wasHeld = held_.erase(vk) != 0;
  if ((wasHeld && held_.empty()) || vk == kVkPrintScreen) End();
  return true;
}
