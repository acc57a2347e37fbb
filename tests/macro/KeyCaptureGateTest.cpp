// The gate of a key-capture field: which keys it takes, and when the
// keyboard goes back to the dialog.
#include <gtest/gtest.h>

#include "macro/KeyCaptureGate.h"
#include "macro/VirtualKeys.h"

namespace {

constexpr int kReturn = 0x0D;
constexpr int kTab = 0x09;
constexpr int kEscape = 0x1B;
constexpr int kF12 = 0x7B;

TEST(KeyCaptureGateTest, AFocusedFieldLeavesTheKeysToTheDialog) {
  CKeyCaptureGate gate;
  for (int vk : {kTab, kEscape, int{'A'}}) {
    EXPECT_FALSE(gate.KeyDown(vk));
    EXPECT_FALSE(gate.KeyUp(vk));
  }
  EXPECT_FALSE(gate.Capturing());
}

// Enter begins a capture without being captured; its release, coming
// after, ends nothing. A chord held and released ends it.
TEST(KeyCaptureGateTest, EnterBeginsACaptureThatEndsWhenTheChordIsReleased) {
  CKeyCaptureGate gate;
  EXPECT_FALSE(gate.KeyDown(kReturn));
  EXPECT_TRUE(gate.Capturing());
  gate.KeyUp(kReturn);
  EXPECT_TRUE(gate.Capturing());
  for (int vk : {kVkControl, kVkShift, kF12, kF12}) EXPECT_TRUE(gate.KeyDown(vk));
  for (int vk : {kF12, kVkShift}) {
    EXPECT_TRUE(gate.KeyUp(vk));
    EXPECT_TRUE(gate.Capturing());
  }
  EXPECT_TRUE(gate.KeyUp(kVkControl));
  EXPECT_FALSE(gate.Capturing());
  EXPECT_FALSE(gate.KeyDown(kTab));
}

// Once capturing, Tab, Escape and Enter are keys like any other.
TEST(KeyCaptureGateTest, ACaptureTakesTheDialogsKeys) {
  CKeyCaptureGate gate;
  gate.Begin();
  for (int vk : {kTab, kEscape, kReturn}) {
    EXPECT_TRUE(gate.KeyDown(vk));
    EXPECT_TRUE(gate.KeyUp(vk));
    gate.Begin();
  }
}

TEST(KeyCaptureGateTest, PrintScreenOrLeavingTheFieldEndsTheCapture) {
  CKeyCaptureGate gate;
  gate.Begin();
  EXPECT_TRUE(gate.KeyUp(kVkPrintScreen));
  EXPECT_FALSE(gate.Capturing());
  gate.Begin();
  gate.KeyDown('A');
  gate.End();
  EXPECT_FALSE(gate.Capturing());
  EXPECT_FALSE(gate.KeyUp('A'));
}

}  // namespace
