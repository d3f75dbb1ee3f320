#pragma once
// The program's message file: texts by message number.
//
// The format, one message after another:
//
//     # a comment line
//     1: The first line of message 1.
//      a line that begins with a blank continues the message on a new line
//     2: Message 2.
//
// A line that begins with a number and a colon starts a message; one blank
// after the colon is dropped. A message's text is its lines, each ended by a
// line feed, cut to at most MESSAGE_TEXT_LIMIT bytes.

#include <cstdint>
#include <optional>
#include <string>

namespace rirezi::store {

inline constexpr std::size_t MESSAGE_TEXT_LIMIT = 1023;

// The text of message number in the file at path; nothing when the file
// cannot be read or holds no such message.
std::optional<std::string> readMessage(const std::string& path, std::uint32_t number);

} // namespace rirezi::store
