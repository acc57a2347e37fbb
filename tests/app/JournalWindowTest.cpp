// Starts the real Mirel.exe under Wine against a virtual mouse whose last
// write was cut off half-way through a button, with the journal that write
// left in the data folder: the program offers to finish or undo it, and the
// mouse's state file holds the answer's registers afterwards.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "config/RegisterMap.h"
#include "config/WriteJournal.h"
#include "sim/FactoryImage.h"
#include "tests/app/ProgramWindowTest.h"

namespace {

using namespace std::chrono_literals;

constexpr int kDone = 1002;
constexpr int kProfile = 1;
constexpr int kGroup = 1;

// The middle button (code 1, 0x04) of profile 1's group 1 on its way to a
// key combination (code 2, four keys); cut off after the switch-off and
// two parameters.
struct ButtonRegister {
  int reg;
  std::uint8_t before;
  std::uint8_t after;
  std::uint8_t left;
};
const ButtonRegister kButton[] = {
    {FunctionCodeRegister(kProfile, kGroup), 0x01, 0x02, 0x00},
    {ParameterRegister(kProfile, kGroup, 0), 0x04, 0x05, 0x05},
    {ParameterRegister(kProfile, kGroup, 1), 0x00, 0x06, 0x06},
    {ParameterRegister(kProfile, kGroup, 2), 0x00, 0x07, 0x00},
    {ParameterRegister(kProfile, kGroup, 3), 0x00, 0x08, 0x00},
};

class JournalWindowTest : public ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    UseOwnDataFolder();
    journalPath_ = dataFolder_ + L"\\WriteJournal.txt";
  }

  // The mouse and the journal as a kill during the write left them.
  void LeaveInterruptedWrite() {
    RegisterImage image = FactoryImage(0x0704);
    WriteJournal journal{{0x3E71, 0x0A24, 0x0704}, {}};
    for (const ButtonRegister& b : kButton) {
      image[static_cast<std::size_t>(b.reg)] = b.left;
      journal.entries.push_back({b.reg, b.before, b.after});
    }
    PutMouseState(image);
    const std::vector<std::uint8_t> bytes = EncodeWriteJournal(journal);
    std::ofstream file(std::filesystem::path(journalPath_), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  std::wstring journalPath_;
};

struct OfferCase {
  const char* name;
  int answer;  // the message box's button
  bool finished;
};

TEST_F(JournalWindowTest, TheOfferFinishesOrUndoesTheCutOffWrite) {
  const OfferCase cases[] = {{"finish", IDYES, true}, {"undo", IDNO, false}};
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.name);
    LeaveInterruptedWrite();
    CTestProcess program(PathFromEnvironment("MIREL_EXE"));
    ASSERT_TRUE(program.Started());
    HWND offer = WaitForWindowWithControl(program.Id(), c.answer, 60s);
    ASSERT_NE(offer, nullptr) << "no offer to finish or undo";
    EXPECT_EQ(ClassNameOf(offer), L"#32770");
    EXPECT_NE(GetDlgItem(offer, IDCANCEL), nullptr);
    PostMessageW(GetDlgItem(offer, c.answer), BM_CLICK, 0, 0);

    HWND form = StartOnSettingsPage(program);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(GetFileAttributesW(journalPath_.c_str()), INVALID_FILE_ATTRIBUTES)
        << "the journal outlived the write that took it up";
    Click(form, kDone);
    ASSERT_EQ(program.WaitForExit(20s), 0u);

    const std::optional<RegisterImage> mouse = MouseState();
    ASSERT_TRUE(mouse.has_value());
    for (const ButtonRegister& b : kButton)
      EXPECT_EQ((*mouse)[static_cast<std::size_t>(b.reg)], c.finished ? b.after : b.before) << b.reg;
  }
}

}  // namespace
