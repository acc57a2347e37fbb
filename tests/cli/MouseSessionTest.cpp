#include <gtest/gtest.h>

#include "cli/CliFailure.h"
#include "cli/MouseSession.h"
#include "cli/ProfileSettings.h"
#include "config/ProfileTable.h"
#include "config/RegisterMap.h"
#include "platform/VirtualClock.h"
#include "sim/VirtualHidBackend.h"

namespace {

class MouseSession : public ::testing::Test {
 protected:
  VirtualClock clock;
  VirtualHidBackend hid{clock};
  VirtualMirel& mouse = hid.AddMouse();
  CMouseSession session{hid, clock, {}};

  std::string PathOf(const VirtualMirel& m) const {
    const std::u16string path = hid.PathOf(m);
    return std::string(path.begin(), path.end());
  }

  template <class Call>
  CliFailure FailureOf(Call call) {
    try {
      call();
    } catch (const CliFailure& failure) {
      return failure;
    }
    ADD_FAILURE() << "no failure";
    return {};
  }
};

TEST_F(MouseSession, ChoosingAmongSeveralMice) {
  VirtualMirel& second = hid.AddMouse({.vendorId = 0x5D93, .productId = 0x46B8, .version = 0x0711});
  const CliFailure several = FailureOf([&] { session.Open(std::nullopt); });
  EXPECT_EQ(several.exitCode, kExitUsage);
  EXPECT_NE(several.message.find("--device"), std::string::npos);
  EXPECT_EQ(FailureOf([&] { session.Open("nowhere"); }).exitCode, kExitDevice);

  session.Open(PathOf(second));
  EXPECT_EQ(session.Protocol().ControllerType(), 0x0711);
  EXPECT_EQ(hid.OpenHandles(), 0);
}

TEST_F(MouseSession, UnpluggedOrSilentMouseIsUnreachable) {
  mouse.SetFault("fail-get", 1000);
  EXPECT_EQ(FailureOf([&] { session.Open(std::nullopt); }).exitCode, kExitDevice);
  hid.SetPlugged(mouse, false);
  EXPECT_EQ(FailureOf([&] { session.Open(std::nullopt); }).message, "no mouse found");
}

// A write that breaks off names what it left out, in the program's order:
// a button's parameters before its code, which is switched off before
// them, so no code already written gives unwritten parameters a meaning.
TEST_F(MouseSession, FailedWriteNamesTheRegistersLeft) {
  session.Open(std::nullopt);
  session.ReadConfiguration();
  CProfileSettings settings(session.Protocol());
  ASSERT_TRUE(settings.SetButton(1, 2, 33));
  ASSERT_TRUE(settings.SetButton(1, 3, 34));
  mouse.ClearLog();
  mouse.SetFault("fail-set", 1000);
  const CliFailure failure =
      FailureOf([&] { session.WriteChanged(ProfileSaveRegisters(CProfileTable::Factory(), 1)); });
  EXPECT_EQ(failure.exitCode, kExitDevice);
  EXPECT_NE(failure.message.find("4 register(s) not written: 0x001D 0x000A 0x0021 0x000B"), std::string::npos)
      << failure.message;
  const CProfileTable factory = CProfileTable::Factory();
  EXPECT_EQ(mouse.Register(FunctionCodeRegister(1, 2)), factory.Entries(1)[7].value);
}

TEST_F(MouseSession, TransfersKeepTheProgramsPacing) {
  session.Open(std::nullopt);
  mouse.ClearLog();
  const auto before = clock.Now();
  session.Read({0x10, 0x11, 0x12});
  EXPECT_EQ(clock.Now() - before, Clock::Duration(40 + 3 * 10));
  ASSERT_GE(mouse.Controls().size(), 3u);
  EXPECT_EQ(mouse.Controls().front(), (SControlCommand{5, 0, 0}));
  EXPECT_EQ(mouse.Controls()[1], (SControlCommand{6, 3, 0}));
  EXPECT_EQ(mouse.Controls().back(), (SControlCommand{6, 3, 3}));
}

}  // namespace
