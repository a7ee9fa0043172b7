#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A second JSON reader, written apart from the one the game uses, so that what the game writes is checked against the
/// standard and not against itself. It is strict: it refuses what a lenient reader might let through (duplicate
/// names, bad UTF-8, lone surrogates, leading zeros, trailing text) with a std::runtime_error naming the offset.
struct PlainJson {
    enum class Kind { Null, Boolean, Integer, Fraction, Text, List, Members };

    static PlainJson Parse(std::string_view document);

    /// The member of that name; throws when there is none.
    const PlainJson& operator[](std::string_view name) const;

    Kind kind = Kind::Null;
    /// A number as written, a text decoded to UTF-8, or "true" or "false".
    std::string text;
    std::vector<PlainJson> items;
    struct Member;
    std::vector<Member> members;
};

struct PlainJson::Member {
    std::string name;
    PlainJson value;
};

/// Standard Base64 with padding; throws on anything else.
std::string DecodeBase64Plainly(std::string_view encoded);
