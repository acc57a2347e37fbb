// Names that would open another file, a folder or a device under Windows
// are not plain file names, whatever their letter case or extension.
#include <gtest/gtest.h>

#include "config/PlainFileName.h"

namespace {

TEST(PlainFileName, OnlyNamesOfAFileInTheFolderItselfPass) {
  const std::pair<const wchar_t*, bool> cases[] = {
      {L"cat.png", true},       {L"a", true},            {L".hidden", true},
      {L"console.png", true},   {L"COM10.png", true},    {L"nulled.bmp", true},
      {L"LPT.gif", true},       {L"\u7D05.jpg", true},   {L"", false},
      {L".", false},            {L"..", false},          {L"...", false},
      {L"a.png.", false},       {L"a.png ", false},      {L"..\\x.png", false},
      {L"a/b.png", false},      {L"C:x.png", false},     {L"x.png:stream", false},
      {L"a?.png", false},       {L"a*.png", false},      {L"a|b", false},
      {L"a\"b", false},         {L"<a>", false},         {L"tab\there", false},
      {L"NUL", false},          {L"nul.png", false},     {L"CON", false},
      {L"Con.tar.gz", false},   {L"prn.jpg", false},     {L"AUX", false},
      {L"COM1", false},         {L"com9.png", false},    {L"LPT1.bmp", false},
      {L"COM\u00B9.png", false}, {L"NUL .png", false},   {L"CONOUT$", false},
  };
  for (const auto& [name, plain] : cases) EXPECT_EQ(IsPlainFileName(name), plain) << testing::PrintToString(std::wstring(name));
}

}  // namespace
