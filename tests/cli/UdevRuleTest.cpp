// The udev rule must name exactly the mice the tool looks for: a mouse
// identity added to one and not the other would be found but not opened.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "device/MouseIdTable.h"

namespace {

TEST(UdevRule, GrantsAccessToEveryMouseOfTheIdTable) {
  std::ifstream rule(MIREL_UDEV_RULE);
  ASSERT_TRUE(rule) << MIREL_UDEV_RULE;
  const std::regex pattern(
      R"re(ATTRS\{idVendor\}=="([0-9a-f]{4})", ATTRS\{idProduct\}=="([0-9a-f]{4})")re");
  std::set<std::string> granted;
  for (std::string line; std::getline(rule, line);) {
    std::smatch match;
    if (line.starts_with("#") || !std::regex_search(line, match, pattern)) continue;
    EXPECT_NE(line.find("TAG+=\"uaccess\""), std::string::npos) << line;
    granted.insert(match[1].str() + ":" + match[2].str());
  }
  std::set<std::string> wanted;
  for (const SUsbId& id : kMouseIds) {
    char text[16];
    std::snprintf(text, sizeof text, "%04x:%04x", unsigned{id.VID}, unsigned{id.PID});
    wanted.insert(text);
  }
  EXPECT_EQ(granted, wanted);
}

}  // namespace
