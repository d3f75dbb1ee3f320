#include "store/message_file.h"

#include <charconv>
#include <fstream>
#include <string_view>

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

} // namespace

std::optional<std::string> readMessage(const std::string& path, std::uint32_t number) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::optional<std::string> text;
    bool inMessage = false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t start = 0;
        if (auto n = messageStart(line, start)) {
            if (text) break; // the next message ends ours
            inMessage = *n == number;
            if (inMessage) text = line.substr(start) + '\n';
        } else if (inMessage && !line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            *text += line.substr(1) + '\n';
        } else if (!line.empty() && line[0] != '#') {
            inMessage = false; // a stray line ends a message
            if (text) break;
        }
    }
    if (text) limitText(*text);
    return text;
}

} // namespace rirezi::store
