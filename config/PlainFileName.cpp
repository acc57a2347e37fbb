#include "config/PlainFileName.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::wstring_view kForbidden = L"\\/:*?\"<>|";

bool IsForbidden(wchar_t c) { return c < 0x20 || kForbidden.find(c) != std::wstring_view::npos; }

wchar_t Upper(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 32) : c; }

// The device a name opens whatever its extension: the part before the first
// dot, without trailing blanks, in any letter case.
bool IsDeviceName(const std::wstring& name) {
  std::wstring base = name.substr(0, name.find(L'.'));
  base.erase(base.find_last_not_of(L' ') + 1);
  std::transform(base.begin(), base.end(), base.begin(), Upper);
  constexpr std::array<std::wstring_view, 6> kDevices = {L"CON", L"PRN", L"AUX", L"NUL",
                                                        L"CONIN$", L"CONOUT$"};
  if (std::find(kDevices.begin(), kDevices.end(), base) != kDevices.end()) return true;
  // COM0..COM9 and LPT0..LPT9, and the superscript digits Windows also takes.
  constexpr std::wstring_view kPortDigits = L"0123456789\u00B9\u00B2\u00B3";
  return base.size() == 4 && (base.starts_with(L"COM") || base.starts_with(L"LPT")) &&
         kPortDigits.find(base[3]) != std::wstring_view::npos;
}

}  // namespace

bool IsPlainFileName(const std::wstring& name) {
  if (name.empty() || name.back() == L'.' || name.back() == L' ') return false;
  if (std::any_of(name.begin(), name.end(), IsForbidden)) return false;
  return !IsDeviceName(name);
}
