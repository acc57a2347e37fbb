// Starts each edition's Mirel.exe and asks the accessibility interface for
// the names of the main form's picture controls, the frame's title buttons
// and a box's buttons, as a screen reader does: each has one, in its
// edition's language, and controls that do different things have
// different names.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/FormIds.h"
#include "skin/SkinIds.h"
#include "tests/app/ProgramWindowTest.h"
#include "tests/support/RealInputWin32.h"

namespace {

using namespace std::chrono_literals;

using AccessibleNamesWindowTest = ProgramWindowTest;

// The name the accessibility interface gives `control`; empty for none.
// The interface's id comes from its declaration: the cross toolchain's
// import library carries another GUID under the name IID_IAccessible.
std::wstring AccessibleName(HWND control) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object)))) {
    return {};
  }
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  std::wstring text;
  if (object->get_accName(self, &name) == S_OK && name != nullptr) {
    text.assign(name, SysStringLen(name));
  }
  SysFreeString(name);
  object->Release();
  return text;
}

// The controls that show a picture and no text of the system's: picture
// buttons, buttons whose picture carries their words, the level buttons,
// the sliders and the profile tabs, and the no-mouse page's buttons
// (hidden on the settings page, named all the same).
std::vector<int> PictureControls() {
  using namespace form_id;
  std::vector<int> ids = {kDone,          kImport,       kExport,  kFactory, kApply,
                          kInformation,   kPencil,       kSensitivityReset,  kButtonsReset,
                          kTryAgain,      kLeave,        kLevel1,  kLevel2};
  for (int n = 0; n < 4; ++n) ids.push_back(kFirstProfileTab + n);
  for (int n = 0; n < kSensitivityControls; ++n) ids.push_back(kFirstSlider + n);
  for (int group = 0; group < kGroupCount; ++group) {
    for (int first : {kGroupKeyClear, kGroupMacro, kGroupScript}) ids.push_back(first + group);
  }
  return ids;
}

// Controls that do different things and so must not share a name.
constexpr int kDistinct[][2] = {
    {form_id::kGroupMacro, form_id::kGroupScript},
    {form_id::kGroupMacro, form_id::kGroupKeyClear},
    {form_id::kSensitivityReset, form_id::kButtonsReset},
    {form_id::kLevel1, form_id::kLevel2},
    {form_id::kFirstSlider, form_id::kFirstSlider + 1},
    {form_id::kFirstSlider, form_id::kFirstSlider + 2},
    {form_id::kFirstProfileTab, form_id::kFirstProfileTab + 1},
};

TEST_F(AccessibleNamesWindowTest, EveryPictureControlIsNamedInItsEditionsLanguage) {
  ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
  std::map<std::string, std::map<int, std::wstring>> names;
  for (const EditionCase& edition : kEditions) {
    SCOPED_TRACE(edition.code);
    CTestProcess program(PathFromEnvironment(edition.exeVariable));
    HWND form = StartOnSettingsPage(program);
    ASSERT_NE(form, nullptr);
    for (int id : PictureControls()) {
      const std::wstring name = AccessibleName(GetDlgItem(form, id));
      EXPECT_FALSE(name.empty()) << "control " << id << " has no name";
      names[edition.code][id] = name;
    }
    const std::map<int, std::wstring>& named = names[edition.code];
    for (const auto& pair : kDistinct) {
      EXPECT_NE(named.at(pair[0]), named.at(pair[1])) << pair[0] << " and " << pair[1];
    }
    EXPECT_EQ(named.at(form_id::kGroupMacro), named.at(form_id::kGroupMacro + 5));
    // The frame's title buttons behind the form are named too.
    HWND frame = GetWindow(form, GW_OWNER);
    for (int id : {kFrameMinimise, static_cast<int>(IDCANCEL)}) {
      EXPECT_FALSE(AccessibleName(GetDlgItem(frame, id)).empty()) << "frame button " << id;
    }
    // So are the buttons of a box: the pencil's, on profile 1.
    HWND pencil = GetDlgItem(form, form_id::kPencil);
    ASSERT_TRUE(ClickUntil(GetDlgItem(form, form_id::kFirstProfileTab + 1),
                           [&] { return IsWindowVisible(pencil) != FALSE; }));
    HWND panel = nullptr;
    ASSERT_TRUE(ClickUntil(pencil, [&] {
      return (panel = WaitForWindowWithControl(program.Id(), IDC_NAME, 0s)) != nullptr;
    })) << DescribeWindows(program.Id());
    std::set<std::wstring> boxNames;
    for (int id : {IDOK, IDCANCEL, IDC_PICTURE_BROWSE}) {
      boxNames.insert(AccessibleName(GetDlgItem(panel, id)));
    }
    // Its close button sits in the title strip of the window behind it.
    boxNames.insert(AccessibleName(GetDlgItem(GetWindow(panel, GW_OWNER), IDC_TITLE_CLOSE)));
    EXPECT_EQ(boxNames.size(), 4u) << "the box's buttons share a name, or its close button is missing";
    EXPECT_EQ(boxNames.count(L""), 0u) << "a button of the box has no name";
    ASSERT_TRUE(PressKeysUntil({VK_ESCAPE}, [&] { return !IsWindow(panel); }));
    PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(60s), 0u);
  }
  // The Chinese editions' names are not the Hungarian one's.
  for (int id : {form_id::kGroupMacro, form_id::kInformation, form_id::kLevel1,
                 form_id::kFirstSlider, form_id::kButtonsReset}) {
    EXPECT_NE(names["zh-TW"][id], names["hu"][id]) << id;
    EXPECT_NE(names["zh-CN"][id], names["hu"][id]) << id;
  }
  CoUninitialize();
}

}  // namespace
