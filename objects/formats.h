#pragma once
// Number display formats. Each call reads formatMode, digitCount and baseMode
// (objects/modes.h) as they are at that moment.

#include <cstdint>
#include <string>

namespace rirezi {

// The longest text formatReal can give (digitCount is held to 0..12).
inline constexpr std::size_t MAX_REAL_TEXT = 51;

std::string formatReal(double x);
std::string formatLevelNumber(int n);
std::string formatBinary(std::uint32_t v);

} // namespace rirezi
