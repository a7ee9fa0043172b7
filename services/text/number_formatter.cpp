/*
 * Shortens large numbers to a scaled value with a letter and builds the money forms on that; the
 * clock form works on whole seconds by itself.
 */
#include "services/text/number_formatter.hpp"

#include "engine/core/number_text.hpp"
#include "services/text/game_localization.hpp"

#include <fmt/core.h>

namespace {

struct Magnitude {
    double threshold;
    char letter;
};

// Largest first, because the first threshold reached wins: 2,500,000 has to meet 1e6 before 1e3.
constexpr Magnitude Magnitudes[] = {{1e21, 's'}, {1e18, 'Q'}, {1e15, 'q'}, {1e12, 'T'},
                                    {1e9, 'B'},  {1e6, 'M'},  {1e3, 'K'}};

} // namespace

// 2500 reaches 1e3 and is written as 2.5 with a K. Numbers below 1000, negative ones included, get
// no letter.
std::string NumberFormatter::Format(double number, std::string_view suffix)
{
    for (const auto& [threshold, letter] : Magnitudes) {
        if (number >= threshold)
            return (NumberText::Local(number / threshold, "0.##") + letter).append(suffix);
    }
    return NumberText::Local(number, "0").append(suffix);
}

std::string NumberFormatter::Format(int number, std::string_view suffix)
{
    // Above 16,777,216 a float cannot hold every integer: 16,777,217 becomes 16,777,216.
    return Format(static_cast<double>(static_cast<float>(number)), suffix);
}

std::string NumberFormatter::Money(double amount)
{
    return '$' + Format(amount);
}

std::string NumberFormatter::MoneyPerSecond(double amount)
{
    return Money(amount) + '/' + GameLocalization::Get("s");
}

std::string NumberFormatter::Clock(std::chrono::seconds time)
{
    // 90061 seconds give 25, 1 and 1: "25:01:01".
    const auto seconds = time.count();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
