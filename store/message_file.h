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
//
// Only a regular file of at most MESSAGE_FILE_LIMIT bytes is read: it is
// opened without blocking, so a pipe, a device or a folder of that name
// reads as no file at once.

#include <cstdint>
#include <optional>
#include <string>

namespace rirezi::store {

inline constexpr std::size_t MESSAGE_TEXT_LIMIT = 1023;
inline constexpr std::size_t MESSAGE_FILE_LIMIT = 1 << 20;

// The text of message number in the file at path; nothing when the file
// cannot be read or holds no such message.
std::optional<std::string> readMessage(const std::string& path, std::uint32_t number);

} // namespace rirezi::store
