// The recorder as the editor's tests build it: on the virtual clock, with
// a keyboard whose held keys a test sets, and a recording-area view that
// logs what the recorder asks of it ("enable", "disable", "focus", "box").
#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "editor/SmartIn.h"
#include "platform/VirtualClock.h"

class HeldKeys : public KeyboardState {
 public:
  bool IsDown(int vk) const override { return held.count(vk) > 0; }
  std::set<int> held;
};

class TestSmartInView : public SmartInView {
 public:
  void EnableArea(bool enable) override { calls.push_back(enable ? "enable" : "disable"); }
  void FocusArea() override { calls.push_back("focus"); }
  // `whileBoxShows` runs while the full-list box is up.
  void ShowBufferFull() override {
    calls.push_back("box");
    if (whileBoxShows) whileBoxShows();
  }

  // Whether the area was last enabled, and how often the box showed.
  bool AreaEnabled() const {
    const auto last = std::find_if(calls.rbegin(), calls.rend(), [](const std::string& call) {
      return call == "enable" || call == "disable";
    });
    return last != calls.rend() && *last == "enable";
  }
  int Boxes() const { return int(std::count(calls.begin(), calls.end(), "box")); }

  std::vector<std::string> calls;
  std::function<void()> whileBoxShows;
};

struct SmartInRig {
  VirtualClock clock;
  HeldKeys keyboard;
  TestSmartInView view;
  CSmartIn recorder{{view, clock, keyboard}};
};
