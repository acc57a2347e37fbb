#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/HidBackendLinux.h"
#include "device/HidClient.h"
#include "device/IcGM06Vx.h"
#include "platform/VirtualClock.h"
#include "tests/device/FakeHidraw.h"

namespace {

const SUsbId kMouseIds[] = {{0x3E71, 0x0A24}, {0x5D93, 0x46B8}};

// Two mice (each with its keyboard interface 0 beside the configuration
// interface 1), a keyboard of another maker, and a third mouse whose node
// the user may not open. Node numbers past 9 check the numeric order.
class HidBackendLinuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Plug({.node = "hidraw0", .interfaceNumber = 0}, 1);
    Plug({.node = "hidraw1", .mouse = first}, 1);
    Plug({.node = "hidraw10",
          .vendorId = 0x5D93,
          .productId = 0x46B8,
          .version = 0x0711,
          .mouse = second},
         2);
    Plug({.node = "hidraw2",
          .vendorId = 0x046D,
          .productId = 0xC31C,
          .version = 0x6400,
          .interfaceNumber = 0,
          .name = "Other Keyboard"},
         3);
    Plug({.node = "hidraw11", .openError = EACCES, .mouse = std::make_shared<VirtualMirel>(0x0704)},
         4);
  }

  void Plug(const SFakeHidrawDevice& device, int port) {
    tree.Add(device, port);
    io.Add(device);
  }

  std::shared_ptr<VirtualMirel> first = std::make_shared<VirtualMirel>(0x0704);
  std::shared_ptr<VirtualMirel> second = std::make_shared<VirtualMirel>(0x0711);
  FakeSysfsTree tree;
  FakeHidrawIo io;
  HidBackendLinux hid{io, tree.Root()};
  VirtualClock clock;
};

TEST_F(HidBackendLinuxTest, MouseClassIsTheConfigurationInterfaceInNodeOrder) {
  const std::vector<std::u16string> mice = {u"/dev/hidraw1", u"/dev/hidraw10", u"/dev/hidraw11"};
  EXPECT_EQ(hid.EnumerateInterfaces(HidClass::Mouse, 127), mice);
  EXPECT_EQ(hid.EnumerateInterfaces(HidClass::Mouse, 2)->size(), 2u);
  EXPECT_EQ(hid.EnumerateInterfaces(HidClass::Hid, 127)->size(), 5u);
}

TEST_F(HidBackendLinuxTest, ProgramTableReadsIdentityFromSysfsEvenWithoutPermission) {
  CHidClient client{hid};
  ASSERT_EQ(client.CreateDeviceTable(kMouseIds, 2, 0x0704, 0x0711), 1);
  ASSERT_EQ(client.GetRecognizedDevices(), 3);
  EXPECT_EQ(std::u16string(client.GetDevice(1)), u"/dev/hidraw10");
  EXPECT_EQ(client.GetDeviceVID(1), 0x5D93);
  EXPECT_EQ(client.GetDevicePID(1), 0x46B8);
  EXPECT_EQ(client.GetDeviceVer(1), 0x0711);
  EXPECT_EQ(std::u16string(client.GetDeviceName(0)), u"Orvo Mirel Gaming Mouse");
  EXPECT_EQ(std::u16string(client.GetVendorName(0)), u"Orvo");
  EXPECT_EQ(std::u16string(client.GetDevice(2)), u"/dev/hidraw11");
  EXPECT_EQ(io.OpenDescriptors(), 0);
}

TEST_F(HidBackendLinuxTest, RegisterProtocolRunsOverTheFeatureIoctls) {
  CIcGM06Vx protocol{hid, clock};
  ASSERT_EQ(protocol.SelectControllerType(0x0711), 1);
  ASSERT_EQ(protocol.OpenDevice(u"/dev/hidraw10"), 1);
  ASSERT_EQ(protocol.WriteRegister(0x0A, 0x5C), 1);
  EXPECT_EQ(second->Register(0x0A), 0x5C);
  EXPECT_EQ(first->Register(0x0A), VirtualMirel(0x0704).Register(0x0A));
  int value = 0;
  ASSERT_EQ(protocol.ReadRegister(0x0A, value), 1);
  EXPECT_EQ(value, 0x5C);
  EXPECT_EQ(second->ReceivedReports().back()[0], 0x00);
  EXPECT_EQ(io.OpenDescriptors(), 0);
}

TEST_F(HidBackendLinuxTest, FailuresSayWhatTheUserCanDo) {
  Plug({.node = "hidraw12", .shortBy = 1, .mouse = std::make_shared<VirtualMirel>(0x0704)}, 5);
  const std::uint8_t read[6] = {0x00, 0xDF, 0xBA, 0x00, 0x00, 0x00};
  const struct {
    const char16_t* path;
    HidExchange outcome;
    const char* says;
  } cases[] = {
      {u"/dev/hidraw9", HidExchange::OpenFailed, "no device at /dev/hidraw9"},
      {u"/dev/hidraw11", HidExchange::OpenFailed, kMirelUdevRule},
      {u"/dev/hidraw2", HidExchange::TransferFailed, "set feature report on /dev/hidraw2 failed"},
      {u"/dev/hidraw12", HidExchange::TransferFailed, "short transfer"},
      {u"/dev/hidr\u00E4w1", HidExchange::OpenFailed, "not a device path"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.says));
    EXPECT_EQ(SetFeatureOnPath(hid, c.path, read, sizeof read), c.outcome);
    EXPECT_NE(hid.LastError().find(c.says), std::string::npos) << hid.LastError();
  }
  EXPECT_EQ(io.OpenDescriptors(), 0);
}

TEST_F(HidBackendLinuxTest, DamagedSysfsEntriesAreLeftOut) {
  std::filesystem::create_directory(tree.Root() / "class" / "hidraw" / "hidrawX");
  std::filesystem::create_directory(tree.Root() / "class" / "hidraw" / "hidraw7");
  std::ofstream(tree.Root() / "class" / "hidraw" / "hidraw7" / "uevent") << "HID_ID=0003:zz:1\n";
  EXPECT_EQ(hid.EnumerateInterfaces(HidClass::Hid, 127)->size(), 5u);
  EXPECT_EQ(hid.Open(u"/dev/hidraw7", HidAccess::QueryOnly), kInvalidHidHandle);

  FakeSysfsTree empty;
  std::filesystem::remove(empty.Root() / "class" / "hidraw");
  HidBackendLinux none{io, empty.Root()};
  EXPECT_EQ(none.EnumerateInterfaces(HidClass::Hid, 127), std::vector<std::u16string>{});
}

}  // namespace
