// Reads back the manifest each edition's executable carries for the
// loader: without it Windows runs the program as an old one (an older
// reported version, no visual styles) or may offer to elevate it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "tests/support/WindowsTestSupportWin32.h"

namespace {

const char* const kExeVariables[] = {"MIREL_EXE_ZH_TW", "MIREL_EXE_ZH_CN", "MIREL_EXE_HU"};

struct Declaration {
  const char* what;
  const char* text;
};

const Declaration kDeclarations[] = {
    {"runs as the invoking user", R"(level="asInvoker")"},
    {"Windows 7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
    {"Windows 8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
    {"Windows 8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
    {"Windows 10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"},
    {"common controls 6", R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"},
};

// The process manifest (RT_MANIFEST 1) of an executable; empty when it has none.
std::string ProcessManifest(const std::wstring& exe) {
  HMODULE module = LoadLibraryExW(exe.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return {};
  std::string text;
  HRSRC resource = FindResourceW(module, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
  HGLOBAL loaded = resource == nullptr ? nullptr : LoadResource(module, resource);
  if (loaded != nullptr) {
    text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, resource));
  }
  FreeLibrary(module);
  return text;
}

TEST(ManifestResource, EveryEditionDeclaresItsRightsSystemsAndControls) {
  for (const char* variable : kExeVariables) {
    const std::wstring exe = PathFromEnvironment(variable);
    if (exe.empty()) continue;
    const std::string manifest = ProcessManifest(exe);
    ASSERT_FALSE(manifest.empty()) << variable;
    for (const Declaration& declaration : kDeclarations) {
      EXPECT_NE(manifest.find(declaration.text), std::string::npos)
          << variable << ": " << declaration.what;
    }
  }
}

}  // namespace
