#pragma once
// An output stream that keeps no text: it counts the bytes and the lines
// written to it and remembers the last line, the longest line and how often
// one chosen line came, so that tests can send tens of megabytes of
// diagnostic lines through it.

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace rirezi::testing {

class CountingStream : public std::ostream {
  public:
    // `watched`: the line (without its newline) to count.
    explicit CountingStream(std::string watched = {})
        : std::ostream(&buffer_), buffer_(std::move(watched)) {}

    std::size_t bytes() const { return buffer_.bytes; }
    std::size_t lines() const { return buffer_.lines; }
    std::size_t longestLine() const { return buffer_.longest; }
    std::size_t watchedLines() const { return buffer_.watchedCount; }
    const std::string& lastLine() const { return buffer_.last; }
    // Bytes after the last newline: a line written only in part.
    std::size_t openBytes() const { return buffer_.current.size(); }

  private:
    struct Buffer : std::streambuf {
        explicit Buffer(std::string line) : watched(std::move(line)) {}

        int overflow(int c) override {
            if (c != traits_type::eof()) put(static_cast<char>(c));
            return c;
        }
        std::streamsize xsputn(const char* s, std::streamsize n) override {
            std::string_view rest(s, static_cast<std::size_t>(n));
            bytes += rest.size();
            for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;) {
                current.append(rest.substr(0, end));
                endLine();
                rest.remove_prefix(end + 1);
            }
            current.append(rest);
            return n;
        }
        void put(char c) {
            ++bytes;
            if (c == '\n')
                endLine();
            else
                current += c;
        }
        void endLine() {
            ++lines;
            longest = std::max(longest, current.size());
            if (current == watched) ++watchedCount;
            last.swap(current);
            current.clear();
        }

        std::string watched;
        std::string current, last;
        std::size_t bytes = 0, lines = 0, longest = 0, watchedCount = 0;
    };

    Buffer buffer_;
};

} // namespace rirezi::testing
