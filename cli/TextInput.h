// Text files given to mirelctl (macro text, backups): a UTF-8 byte-order
// mark, as some editors write one, is no part of the text; a file holding
// control bytes is no text at all, and what it holds is never copied into
// a message, where it would garble the terminal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text of `bytes` without a leading byte-order mark; throws CliFailure
// (bad file) naming `source` for control bytes other than tab, line feed
// and carriage return.
std::string_view TextOfInput(const std::vector<std::uint8_t>& bytes, const std::string& source);

// `text` with every byte outside printable ASCII written as \xNN.
std::string Printable(std::string_view text);
