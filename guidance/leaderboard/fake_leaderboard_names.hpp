#pragma once

#include <cstdint>
#include <string>

namespace FakeLeaderboardNames {

/// The nickname of whoever holds a position: the same on every device, and at most 20 characters.
std::string Get(int leaderboardSalt, std::int64_t position);

} // namespace FakeLeaderboardNames
