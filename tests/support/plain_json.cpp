/*
 * Parses JSON by recursive descent into a PlainJson tree, and decodes Base64. Value looks at the
 * next character and hands over to the method for that kind of value; Members and Items come back
 * to Value for what they contain. The reading methods share one cursor and leave it just past what
 * they have read. An error throws from wherever it is found and abandons the whole parse, so no
 * partial tree is returned. The reader only views the document, while the tree owns its strings.
 */
#include "tests/support/plain_json.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace {

// Good for one call of Document, since the cursor is never set back to the start.
class Reader {
public:
    explicit Reader(std::string_view document) : document(document) {}

    PlainJson Document()
    {
        PlainJson value = Value(0);
        SkipBlanks();
        if (at != document.size())
            Fail("text after the value");
        return value;
    }

private:
    // Bounds the recursion and so the stack. The outermost value has depth 0, so a value at depth
    // 512 is still read and one at 513 fails.
    static constexpr int DeepestNesting = 512;

    [[noreturn]] void Fail(const std::string& why) const
    {
        throw std::runtime_error(why + " at offset " + std::to_string(at));
    }

    bool AtEnd() const { return at >= document.size(); }
    // The null character at the end matches nothing that the callers look for, so most need no
    // check of their own. An empty document thus reaches Number and fails with "expected a digit".
    char Peek() const { return AtEnd() ? '\0' : document[at]; }

    char Next()
    {
        if (AtEnd())
            Fail("unexpected end");
        return document[at++];
    }

    // Consumes the character even when it is the wrong one, so the offset reported is one past it:
    // for [1 2] it is 4, though the 2 stands at 3.
    void Expect(char wanted)
    {
        if (Next() != wanted)
            Fail(std::string("expected '") + wanted + "'");
    }

    void SkipBlanks()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++at;
    }

    void Word(std::string_view word)
    {
        // Near the end substr gives a shorter piece, which differs from the word and fails like
        // any misspelling.
        if (document.substr(at, word.size()) != word)
            Fail("unknown word");
        at += word.size();
    }

    PlainJson Value(int depth)
    {
        if (depth > DeepestNesting)
            Fail("nested too deeply");
        SkipBlanks();
        PlainJson value;
        switch (Peek()) {
        case '{': Members(value, depth); break;
        case '[': Items(value, depth); break;
        case '"':
            value.kind = PlainJson::Kind::Text;
            value.text = Text();
            break;
        case 't':
        case 'f':
            value.kind = PlainJson::Kind::Boolean;
            // The first letter alone decides here; Word then checks the whole spelling.
            value.text = Peek() == 't' ? "true" : "false";
            Word(value.text);
            break;
        case 'n': Word("null"); break;
        // Whatever starts no other value must be a number, so a stray character is reported as a
        // missing digit.
        default: Number(value);
        }
        return value;
    }

    void Members(PlainJson& value, int depth)
    {
        value.kind = PlainJson::Kind::Members;
        Elements('{', '}', [&] {
            SkipBlanks();
            std::string name = Text();
            // Names are compared once decoded, so an escaped spelling clashes with the plain one.
            if (std::ranges::any_of(value.members, [&](const auto& member) { return member.name == name; }))
                Fail("a second member named " + name);
            SkipBlanks();
            Expect(':');
            value.members.push_back({std::move(name), Value(depth + 1)});
        });
    }

    void Items(PlainJson& value, int depth)
    {
        value.kind = PlainJson::Kind::List;
        Elements('[', ']', [&] { value.items.push_back(Value(depth + 1)); });
    }

    /// Reads between the brackets the elements that `read` takes one at a time, separated by commas.
    template <class Read>
    void Elements(char open, char close, const Read& read)
    {
        Expect(open);
        SkipBlanks();
        // Only an empty pair may close here. After a comma `read` must find an element, so [1,]
        // fails.
        if (Peek() == close) {
            ++at;
            return;
        }
        for (;;) {
            read();
            SkipBlanks();
            if (Next() == close)
                return;
            // Steps back so that Expect judges the same character again and names the comma it
            // wanted.
            --at;
            Expect(',');
        }
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void Digits()
    {
        if (!IsDigit(Peek()))
            Fail("expected a digit");
        while (IsDigit(Peek()))
            ++at;
    }

    // Checks the form and keeps the number as written without converting it, so no size overflows
    // and no digit is lost. A fraction part or an exponent makes it a Fraction, even where the
    // value is whole, as in 1e3.
    void Number(PlainJson& value)
    {
        const std::size_t start = at;
        value.kind = PlainJson::Kind::Integer;
        if (Peek() == '-')
            ++at;
        // A zero must be the only digit before the point or exponent: -0 and 0.5 pass, 01 does
        // not.
        if (Peek() == '0') {
            ++at;
            if (IsDigit(Peek()))
                Fail("a leading zero");
        } else {
            Digits();
        }
        if (Peek() == '.') {
            ++at;
            Digits();
            value.kind = PlainJson::Kind::Fraction;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at;
            if (Peek() == '+' || Peek() == '-')
                ++at;
            Digits();
            value.kind = PlainJson::Kind::Fraction;
        }
        value.text = document.substr(start, at - start);
    }

    // Takes exactly four digits in either case, each moving the earlier ones up by a factor of 16:
    // 00e9 gives 14 * 16 + 9 = 233.
    unsigned HexQuad()
    {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Next();
            code *= 16;
            if (IsDigit(c))
                code += static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code += static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code += static_cast<unsigned>(c - 'A' + 10);
            else
                Fail("a bad \\u escape");
        }
        return code;
    }

    // The first byte holds the length mark and the top bits, each further byte six bits more: 0xE9
    // becomes 0xC3 0xA9. The callers have already ruled out surrogates and codes above 0x10FFFF.
    static void AppendUtf8(std::string& out, std::uint32_t code)
    {
        const auto byte = [&](std::uint32_t bits) { out += static_cast<char>(bits); };
        if (code < 0x80) {
            byte(code);
        } else if (code < 0x800) {
            byte(0xC0 | (code >> 6));
            byte(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            byte(0xE0 | (code >> 12));
            byte(0x80 | ((code >> 6) & 0x3F));
            byte(0x80 | (code & 0x3F));
        } else {
            byte(0xF0 | (code >> 18));
            byte(0x80 | ((code >> 12) & 0x3F));
            byte(0x80 | ((code >> 6) & 0x3F));
            byte(0x80 | (code & 0x3F));
        }
    }

    // Called with the cursor just past the backslash; returns the code point, for which a
    // surrogate pair consumes two escapes.
    std::uint32_t Escape()
    {
        switch (const char c = Next()) {
        case '"':
        case '\\':
        case '/': return static_cast<std::uint32_t>(c);
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'u': {
            const unsigned first = HexQuad();
            if (first >= 0xDC00 && first <= 0xDFFF)
                Fail("a lone low surrogate");
            if (first < 0xD800 || first > 0xDBFF)
                return first;
            // A high surrogate means nothing alone, so the low one must follow at once as another
            // escape.
            Expect('\\');
            Expect('u');
            const unsigned second = HexQuad();
            if (second < 0xDC00 || second > 0xDFFF)
                Fail("a lone high surrogate");
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
        }
        default: Fail("an unknown escape");
        }
    }

    /// One character written as itself, which must be well-formed UTF-8.
    void Character(std::string& out)
    {
        const auto lead = static_cast<unsigned char>(Next());
        if (lead < 0x20)
            Fail("a control character in a text");
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            return;
        }
        int extra = 0;
        std::uint32_t code = 0;
        // C0 and C1 could only begin overlong forms, and F5 upward would pass 0x10FFFF, so no
        // branch accepts them.
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07;
        } else {
            Fail("bad UTF-8");
        }
        for (int i = 0; i < extra; ++i) {
            const auto follower = static_cast<unsigned char>(Next());
            if ((follower & 0xC0) != 0x80)
                Fail("bad UTF-8");
            code = (code << 6) | (follower & 0x3F);
        }
        // The smallest code that needs so many followers, by their number. It catches overlong
        // forms: E0 80 80 decodes to 0, below the 0x800 that two followers require.
        const std::uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            Fail("bad UTF-8");
        AppendUtf8(out, code);
    }

    std::string Text()
    {
        Expect('"');
        std::string out;
        for (;;) {
            if (Peek() == '"') {
                ++at;
                return out;
            }
            if (Peek() == '\\') {
                ++at;
                AppendUtf8(out, Escape());
            } else {
                // An unclosed text ends here too, as Next fails at the end of the document.
                Character(out);
            }
        }
    }

    std::string_view document;
    std::size_t at = 0;
};

} // namespace

PlainJson PlainJson::Parse(std::string_view document)
{
    return Reader(document).Document();
}

const PlainJson& PlainJson::operator[](std::string_view name) const
{
    // Parse leaves no duplicates, so the first match is the only one. A value of another kind has
    // no members and ends in the throw.
    for (const auto& [key, value] : members) {
        if (key == name)
            return value;
    }
    throw std::out_of_range("no member named " + std::string(name));
}

// Packs four digits of six bits into 24 and writes them as up to three bytes: "TWFu" gives "Man",
// "TQ==" gives "M". Empty input gives an empty string.
std::string DecodeBase64Plainly(std::string_view encoded)
{
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (encoded.size() % 4 != 0)
        throw std::runtime_error("Base64 comes in fours");
    std::string out;
    for (std::size_t quad = 0; quad < encoded.size(); quad += 4) {
        const bool last = quad + 4 == encoded.size();
        std::uint32_t bits = 0;
        int padding = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const char c = encoded[quad + i];
            const std::size_t digit = Alphabet.find(c);
            // Padding counts only in the last two places of the last quad, and in the third only
            // if the fourth is padding too, so "AA=A" is refused.
            if (c == '=' && last && i >= 2 && (i == 3 || encoded[quad + 3] == '=')) {
                ++padding;
                // Shifts as a digit would, so that the bytes sit at the same bits below.
                bits <<= 6;
            } else if (digit == std::string_view::npos || padding > 0) {
                throw std::runtime_error("not Base64");
            } else {
                bits = (bits << 6) | static_cast<std::uint32_t>(digit);
            }
        }
        out += static_cast<char>(bits >> 16);
        if (padding < 2)
            out += static_cast<char>((bits >> 8) & 0xFF);
        if (padding < 1)
            out += static_cast<char>(bits & 0xFF);
    }
    return out;
}
