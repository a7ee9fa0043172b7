/*
 * Walks through one line by a position that only moves forward. Peek finds the next word without
 * taking it, Next takes it, and the other readers build on these two. The Accept methods leave the
 * position alone on a mismatch, so a caller can try something else; OneOf and Count have already
 * taken the word when they fail.
 */
#include "engine/render/words.hpp"

#include <fmt/format.h>

#include <charconv>

std::optional<float> ParseNumber(std::string_view text)
{
    float number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Refuses trailing text, as in "12px", and the "inf" and "nan" that from_chars accepts.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return {};
    return number;
}

Words::Words(std::string line) : line(std::move(line)) {}

Words::Words(const Data& field) : field(field), line(field.As<std::string>()) {}

std::string_view Words::Peek() const
{
    // With only spaces left the start becomes the line's size, so the word is empty.
    const std::size_t start = std::min(line.find_first_not_of(' ', position), line.size());
    return std::string_view(line).substr(start, line.find(' ', start) - start);
}

std::string_view Words::Next()
{
    const std::string_view word = Peek();
    if (word.empty())
        Fail("the line ends too soon");
    position = word.data() + word.size() - line.data();
    return word;
}

bool Words::Accept(std::string_view word)
{
    if (Peek() != word)
        return false;
    Next();
    return true;
}

int Words::OneOf(std::span<const std::string_view> names)
{
    const std::string_view word = Next();
    const auto found = std::ranges::find(names, word);
    if (found == names.end())
        Fail(fmt::format("'{}' is none of {}", word, fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

std::optional<float> Words::AcceptNumber()
{
    const std::optional<float> number = ParseNumber(Peek());
    if (number)
        Next();
    return number;
}

float Words::Number()
{
    const std::optional<float> number = AcceptNumber();
    // At the end of the line Next fails first, with its own message.
    if (!number)
        Fail(fmt::format("'{}' is not a number", Next()));
    return *number;
}

int Words::Count(int least, int most)
{
    const int count = ToInt(Number());
    if (count < least || count > most)
        Fail(fmt::format("{} is not from {} to {}", count, least, most));
    return count;
}

Vec3 Words::Vector()
{
    // Braces guarantee evaluation from left to right, so the words are read as X, Y, Z.
    return {Number(), Number(), Number()};
}

void Words::Fail(std::string_view problem) const
{
    const std::string message = fmt::format("{} in \"{}\"", problem, line);
    if (field)
        field->Fail(message);
    throw ContentError(message);
}
