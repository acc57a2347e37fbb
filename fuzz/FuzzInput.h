// A fuzz target's input read as a sequence of small values: bytes, 16-bit
// numbers and UTF-16 texts. Past the end everything reads as zero or
// empty, so a target never has to check what is left before asking.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class FuzzInput {
 public:
  explicit FuzzInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool Empty() const { return at_ >= bytes_.size(); }

  std::uint8_t Byte() { return Empty() ? 0 : bytes_[at_++]; }

  std::uint16_t Number() {
    const std::uint8_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
  }

  // A text of up to `maxUnits` code units: its length (one byte, two when
  // `maxUnits` needs them), then that many units of two bytes each,
  // whatever they are (lone surrogates, zeros).
  std::u16string Text(std::size_t maxUnits) {
    const std::size_t length = (maxUnits > 0xFF ? Number() : Byte()) % (maxUnits + 1);
    std::u16string text;
    for (std::size_t i = 0; i < length && !Empty(); ++i) text += static_cast<char16_t>(Number());
    return text;
  }

  std::wstring WideText(std::size_t maxUnits) {
    const std::u16string text = Text(maxUnits);
    return std::wstring(text.begin(), text.end());
  }

  // The rest of the input.
  std::span<const std::uint8_t> Rest() {
    const std::span<const std::uint8_t> rest = bytes_.subspan(std::min(at_, bytes_.size()));
    at_ = bytes_.size();
    return rest;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};
