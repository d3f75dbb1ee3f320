#include "store/message_file.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace rirezi::store {

namespace {

// The number of a line that starts a message, and where its text begins.
std::optional<std::uint32_t> messageStart(std::string_view line, std::size_t& textStart) {
    std::uint32_t number = 0;
    auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), number);
    if (ec != std::errc{} || end == line.data()) return std::nullopt;
    std::size_t at = std::size_t(end - line.data());
    while (at < line.size() && line[at] == ' ')
        ++at;
    if (at >= line.size() || line[at] != ':') return std::nullopt;
    ++at;
    if (at < line.size() && line[at] == ' ') ++at;
    textStart = at;
    return number;
}

// Cuts text to the limit without splitting a UTF-8 character.
void limitText(std::string& text) {
    if (text.size() <= MESSAGE_TEXT_LIMIT) return;
    std::size_t cut = MESSAGE_TEXT_LIMIT;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    text.resize(cut);
}

// The bytes of a regular file of at most MESSAGE_FILE_LIMIT bytes. Opened
// without blocking and refused unless regular, so that a pipe or a device
// of that name cannot stop the program or fill its memory.
std::optional<std::string> readWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        std::size_t(info.st_size) <= MESSAGE_FILE_LIMIT)
        bytes.emplace();
    char buffer[16384];
    while (bytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) break;
        if (n < 0 || bytes->size() + std::size_t(n) > MESSAGE_FILE_LIMIT) // or it grew
            bytes.reset();
        else
            bytes->append(buffer, std::size_t(n));
    }
    ::close(fd);
    return bytes;
}

// The next line of bytes from at, without its line feed; false at the end.
bool nextLine(std::string_view bytes, std::size_t& at, std::string_view& line) {
    if (at >= bytes.size()) return false;
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    line = bytes.substr(at, end - at);
    at = end + 1;
    return true;
}

} // namespace

std::optional<std::string> readMessage(const std::string& path, std::uint32_t number) {
    const std::optional<std::string> bytes = readWhole(path);
    if (!bytes) return std::nullopt;
    std::optional<std::string> text;
    bool inMessage = false;
    std::string_view line;
    std::size_t at = 0;
    while (nextLine(*bytes, at, line)) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::size_t start = 0;
        if (auto n = messageStart(line, start)) {
            if (text) break; // the next message ends ours
            inMessage = *n == number;
            if (inMessage) text = std::string(line.substr(start)) + '\n';
        } else if (inMessage && !line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            *text += line.substr(1);
            *text += '\n';
            if (text->size() > MESSAGE_TEXT_LIMIT + 4) break; // cut below in any case
        } else if (!line.empty() && line[0] != '#') {
            inMessage = false; // a stray line ends a message
            if (text) break;
        }
    }
    if (text) limitText(*text);
    return text;
}

} // namespace rirezi::store
