// Hooks on one parent window: the newest sees a message first, a handled
// message goes no further, and the parent gets its own procedure back,
// also when hooks come and go while a message is being handled.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "skin/ParentHook.h"

namespace {

constexpr UINT kProbe = WM_APP + 1;

std::string& Heard() {
  static std::string heard;
  return heard;
}

LRESULT CALLBACK OwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kProbe) {
    Heard() += 'W';
    return 1;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

WNDPROC laterNext = nullptr;
LRESULT CALLBACK LaterProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kProbe) Heard() += 'L';
  return CallWindowProcW(laterNext, window, message, wParam, lParam);
}

HWND MakeParent() {
  static const ATOM registered = [] {
    WNDCLASSW type{};
    type.lpfnWndProc = &OwnProcedure;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = L"ParentHookTestParent";
    return RegisterClassW(&type);
  }();
  if (registered == 0) return nullptr;
  return CreateWindowExW(0, L"ParentHookTestParent", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                         nullptr, GetModuleHandleW(nullptr), nullptr);
}

// A hook that notes its letter and answers the message when told to.
CParentHook::Handler Noting(char letter, bool answers = false) {
  return [letter, answers](UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != kProbe) return false;
    Heard() += letter;
    result = 2;
    return answers;
  };
}

class ParentHookWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Heard().clear();
    ASSERT_NE(parent_, nullptr);
  }
  void TearDown() override {
    if (IsWindow(parent_)) DestroyWindow(parent_);
  }
  LRESULT Probe() { return SendMessageW(parent_, kProbe, 0, 0); }
  WNDPROC Procedure() const {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(parent_, GWLP_WNDPROC));
  }

  HWND parent_ = MakeParent();
};

TEST_F(ParentHookWindowTest, NewestHookHearsFirstAndAnAnswerStopsTheMessage) {
  CParentHook older;
  CParentHook newer;
  ASSERT_TRUE(older.Install(parent_, Noting('A')));
  ASSERT_TRUE(newer.Install(parent_, Noting('B')));
  EXPECT_EQ(Probe(), 1);
  EXPECT_EQ(Heard(), "BAW");

  Heard().clear();
  ASSERT_TRUE(newer.Install(parent_, Noting('C', true)));
  EXPECT_EQ(Probe(), 2);
  EXPECT_EQ(Heard(), "C");
}

TEST_F(ParentHookWindowTest, TheLastRemovalGivesTheParentItsOwnProcedure) {
  {
    CParentHook first;
    CParentHook second;
    ASSERT_TRUE(first.Install(parent_, Noting('A')));
    ASSERT_TRUE(second.Install(parent_, Noting('B')));
    first.Remove();
    EXPECT_NE(Procedure(), &OwnProcedure);
    EXPECT_EQ(Probe(), 1);
    EXPECT_EQ(Heard(), "BW");
  }
  EXPECT_EQ(Procedure(), &OwnProcedure);
}

TEST_F(ParentHookWindowTest, AProcedureSetLaterKeepsItsChainWhenTheHooksGo) {
  {
    CParentHook hook;
    ASSERT_TRUE(hook.Install(parent_, Noting('A')));
    laterNext = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(parent_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LaterProcedure)));
  }
  EXPECT_EQ(Procedure(), &LaterProcedure);
  EXPECT_EQ(Probe(), 1);
  EXPECT_EQ(Heard(), "LW");
}

TEST_F(ParentHookWindowTest, HooksOutliveTheirParentSafely) {
  CParentHook hook;
  ASSERT_TRUE(hook.Install(parent_, Noting('A')));
  DestroyWindow(parent_);
  hook.Remove();
  // A new window, perhaps with the old one's handle, starts without hooks.
  parent_ = MakeParent();
  ASSERT_NE(parent_, nullptr);
  EXPECT_EQ(Procedure(), &OwnProcedure);
  ASSERT_TRUE(hook.Install(parent_, Noting('B')));
  EXPECT_EQ(Probe(), 1);
  EXPECT_EQ(Heard(), "BW");
}

TEST_F(ParentHookWindowTest, AHookRemovedWhileHandlingLetsTheOthersHear) {
  CParentHook older;
  CParentHook leaving;
  ASSERT_TRUE(older.Install(parent_, Noting('A')));
  ASSERT_TRUE(leaving.Install(parent_, [&leaving](UINT message, WPARAM, LPARAM, LRESULT&) {
    if (message == kProbe) {
      Heard() += 'X';
      leaving.Remove();
    }
    return false;
  }));
  EXPECT_EQ(Probe(), 1);
  EXPECT_EQ(Heard(), "XAW");
  Heard().clear();
  older.Remove();
  EXPECT_EQ(Probe(), 1);
  EXPECT_EQ(Heard(), "W");
  EXPECT_EQ(Procedure(), &OwnProcedure);
}

TEST_F(ParentHookWindowTest, NoParentIsRefused) {
  CParentHook hook;
  EXPECT_FALSE(hook.Install(nullptr, Noting('A')));
}

}  // namespace
