// Starts each edition's Mirel.exe and asks the accessibility interface for
// the names of the main form's picture buttons, as a screen reader does:
// each has one, in its edition's language.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <map>
#include <string>
#include <vector>

#include "app/FormIds.h"
#include "tests/app/ProgramWindowTest.h"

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

// The picture buttons that say what they do only with a picture.
std::vector<int> PictureButtons() {
  using namespace form_id;
  std::vector<int> ids = {kImport, kExport, kFactory, kApply, kInformation, kPencil};
  for (int group = 0; group < kGroupCount; ++group) {
    for (int first : {kGroupKeyClear, kGroupMacro, kGroupScript}) ids.push_back(first + group);
  }
  return ids;
}

TEST_F(AccessibleNamesWindowTest, EveryPictureButtonIsNamedInItsEditionsLanguage) {
  ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
  std::map<std::string, std::map<int, std::wstring>> names;
  for (const EditionCase& edition : kEditions) {
    SCOPED_TRACE(edition.code);
    CTestProcess program(PathFromEnvironment(edition.exeVariable));
    HWND form = StartOnSettingsPage(program);
    ASSERT_NE(form, nullptr);
    for (int id : PictureButtons()) {
      const std::wstring name = AccessibleName(GetDlgItem(form, id));
      EXPECT_FALSE(name.empty()) << "button " << id << " has no name";
      names[edition.code][id] = name;
    }
    // Each group's three buttons do different things.
    const std::map<int, std::wstring>& named = names[edition.code];
    EXPECT_NE(named.at(form_id::kGroupMacro), named.at(form_id::kGroupScript));
    EXPECT_NE(named.at(form_id::kGroupMacro), named.at(form_id::kGroupKeyClear));
    EXPECT_EQ(named.at(form_id::kGroupMacro), named.at(form_id::kGroupMacro + 5));
    PostMessageW(GetWindow(form, GW_OWNER), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(60s), 0u);
  }
  // The Chinese editions' names are not the Hungarian one's.
  EXPECT_NE(names["zh-TW"][form_id::kGroupMacro], names["hu"][form_id::kGroupMacro]);
  EXPECT_NE(names["zh-CN"][form_id::kInformation], names["hu"][form_id::kInformation]);
  CoUninitialize();
}

}  // namespace
