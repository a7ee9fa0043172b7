/*
 * Turns numbers into text by way of their decimal digits, and text back into numbers. Format deals
 * with NaN and the infinities first, reads the form, then builds a Decimal, which std::to_chars
 * fills and which RoundTo, Fixed and General round and lay out. Invariant and Local differ only in
 * the separator they pass; Local uses the one SetLocalSeparator last stored. Parsing ignores that
 * separator, so text from Local may not read back.
 */
#include "engine/core/number_text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

char localSeparator = '.';

/// The value 0.d1d2d3... times ten to the power of `point`, without trailing zeros. Zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    /// With `significant` 0, the fewest digits that identify the value.
    template <typename Real>
    Decimal(Real value, int significant) : negative(value < 0)
    {
        // The longest text comes from "G99": 99 digits, a point and an exponent such as e+308 make
        // 105 characters.
        char buffer[128] = {};
        constexpr auto Scientific = std::chars_format::scientific;
        const auto written = significant > 0
                                 ? std::to_chars(buffer, std::end(buffer), std::abs(value), Scientific, significant - 1)
                                 : std::to_chars(buffer, std::end(buffer), std::abs(value), Scientific);
        char* exponent = std::find(buffer, written.ptr, 'e');
        std::remove_copy(buffer, exponent, std::back_inserter(digits), '.');
        // std::from_chars takes a minus but no plus, so a plus is skipped along with the 'e'.
        // 1234.5 arrives as 1.2345e+03 and gives the digits 12345 and the power 3, which becomes 4
        // once the point stands before the first digit.
        std::from_chars(exponent + (exponent[1] == '+' ? 2 : 1), written.ptr, point);
        ++point;
        Trim();
    }

    void Trim()
    {
        digits.erase(digits.find_last_not_of('0') + 1);
        // A value that rounds to zero loses its sign here, so -0.001 in "0.00" reads 0.00 and not
        // -0.00.
        if (digits.empty()) {
            negative = false;
            point = 0;
        }
    }

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    int Decimals() const { return std::max(0, static_cast<int>(digits.size()) - point); }

    void RoundTo(int decimals)
    {
        int kept = point + decimals;
        if (kept >= std::ssize(digits))
            return;
        const bool up = DigitAt(kept) >= '5';
        // A carry drops the nines it passes, as they would become trailing zeros. 99.96 to one
        // decimal has the digits 9996 and kept 3; all the nines go, the digits become 1 and the
        // point moves from 2 to 3, giving 100.
        while (up && kept > 0 && digits[kept - 1] == '9')
            --kept;
        digits.resize(std::max(kept, 0));
        if (up && digits.empty()) {
            digits = '1';
            ++point;
        } else if (up) {
            ++digits.back();
        }
        Trim();
    }

    std::string Fixed(int minWhole, int minDecimals, char separator) const
    {
        std::string text = negative ? "-" : "";
        // Starts at a negative index when zeros must lead: 7 in "00" has point 1, so the indexes
        // -1 and 0 give 07.
        for (int index = std::min(0, point - minWhole); index < point; ++index)
            text += DigitAt(index);
        const int decimals = std::max(minDecimals, Decimals());
        if (decimals > 0)
            text += separator;
        for (int index = point; index < point + decimals; ++index)
            text += DigitAt(index);
        return text;
    }

    /// Plain from 0.0001 up to `maxWhole` whole digits, and with an exponent beyond.
    std::string General(int maxWhole, char separator)
    {
        if (point > -4 && point <= maxWhole)
            return Fixed(1, 0, separator);
        const int exponent = point - 1;
        point = 1;
        return fmt::format("{}E{:+03}", Fixed(1, 0, separator), exponent);
    }
};

template <typename Real>
std::string Format(Real value, std::string_view form, char separator)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    constexpr int VisibleDigits = std::is_same_v<Real, float> ? 7 : 15;
    if (form == "R") {
        Decimal shortest(value, 0);
        return shortest.General(std::max(VisibleDigits, static_cast<int>(shortest.digits.size())), separator);
    }

    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    if (form.starts_with('0')) {
        // Without a dot the whole form counts as whole digits and the fraction is empty; "0.0#"
        // gives at least one decimal and at most two.
        const std::size_t dot = std::min(form.find('.'), form.size());
        const std::string_view fraction = form.substr(std::min(dot + 1, form.size()));
        minWhole = static_cast<int>(dot);
        minDecimals = static_cast<int>(std::ranges::count(fraction, '0'));
        maxDecimals = static_cast<int>(fraction.size());
    } else {
        const auto number =
            form.size() > 1 && form.size() <= 3 ? NumberText::ParseInteger(form.substr(1)) : std::nullopt;
        const int count = static_cast<int>(number.value_or(0));
        switch (number ? form.front() : '?') {
        case 'G': return Decimal(value, count).General(count, separator);
        case 'F': minDecimals = maxDecimals = count; break;
        case 'D': minWhole = count; break;
        default: throw std::invalid_argument(fmt::format("unknown number form \"{}\"", form));
        }
    }
    // Rounding to the visible digits first makes halves come out as read: 1.005 is stored slightly
    // below that, becomes 1.00500000000000 at 15 digits, and only then rounds up to 1.01.
    Decimal decimal(value, VisibleDigits);
    decimal.RoundTo(maxDecimals);
    return decimal.Fixed(minWhole, minDecimals, separator);
}

template <typename Number>
std::optional<Number> Parse(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    // std::from_chars accepts no leading plus. The second check leaves "+-5" its plus, so that it
    // is refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string NumberText::Invariant(double value, std::string_view form)
{
    return Format(value, form, '.');
}

std::string NumberText::Invariant(float value, std::string_view form)
{
    return Format(value, form, '.');
}

// Every int fits a double exactly and has at most 10 digits, so the 15 visible ones lose nothing.
std::string NumberText::Invariant(int value, std::string_view form)
{
    return Format(static_cast<double>(value), form, '.');
}

std::string NumberText::Local(double value, std::string_view form)
{
    return Format(value, form, localSeparator);
}

std::string NumberText::Local(float value, std::string_view form)
{
    return Format(value, form, localSeparator);
}

void NumberText::SetLocalSeparator(char separator)
{
    localSeparator = separator;
}

std::optional<double> NumberText::ParseDouble(std::string_view text)
{
    return Parse<double>(text);
}

std::optional<std::int64_t> NumberText::ParseInteger(std::string_view text)
{
    return Parse<std::int64_t>(text);
}
