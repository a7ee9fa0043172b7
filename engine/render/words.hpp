#pragma once

#include "engine/core/data.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Reads a line of content word by word. What is not as asked throws a ContentError that quotes the line.
class Words {
public:
    /// A line made in code.
    explicit Words(std::string line);
    explicit Words(const Data& field);

    bool AtEnd() const { return Peek().empty(); }
    /// Good for as long as this reader.
    std::string_view Next();
    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);
    /// The position of the next word in `names`.
    int OneOf(std::span<const std::string_view> names);
    float Number();
    /// Takes the next word only if it is a number.
    std::optional<float> AcceptNumber();
    int Count(int least, int most);
    Vec3 Vector();

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string_view Peek() const;

    std::optional<Data> field;
    std::string line;
    std::size_t position = 0;
};

/// Empty unless the whole text is a finite number.
std::optional<float> ParseNumber(std::string_view text);
