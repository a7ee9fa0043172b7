/*
 * Turns a salt and a position into a nickname. Hash folds both into a 32-bit state, and Build
 * spends that state on draws: first a pattern, then a word from each of its tables, and last the
 * case of the first letter. Nothing is kept between calls, so positions can be asked for in any
 * order. The order of the draws is part of the result, so a draw added, dropped or moved gives
 * other names.
 */
#include "guidance/leaderboard/fake_leaderboard_names.hpp"

#include <span>
#include <string_view>

namespace {

// Names are drawn by index, so any change to these tables renames everybody.
constexpr std::string_view Prefixes[] = {"",    "",    "",    "",     "xX",   "ii", "Its", "The",
                                         "Lil", "Big", "Not", "Real", "Just", "Mr", "Dr"};
constexpr std::string_view Adjectives[] = {"Cool",   "Dark",  "Epic",  "Fast",  "Fire",   "Fluffy", "Frozen", "Ghost",
                                           "Golden", "Happy", "Hyper", "Icy",   "Lazy",   "Lucky",  "Mad",    "Mega",
                                           "Mini",   "Noob",  "Pro",   "Rich",  "Shadow", "Sigma",  "Silly",  "Sleepy",
                                           "Smol",   "Soft",  "Spicy", "Super", "Sus",    "Sweet",  "Toxic",  "Turbo",
                                           "Ultra",  "Void",  "Wild",  "Zesty", "Crazy",  "Cursed", "Derpy",  "Royal"};
constexpr std::string_view Nouns[] = {
    "Axolotl", "Banana", "Bear",   "Bee",     "Blox",   "Bunny",  "Cat",    "Chicken", "Cookie", "Cow",
    "Demon",   "Dino",   "Doge",   "Dragon",  "Duck",   "Egg",    "Fox",    "Frog",    "Gamer",  "Goat",
    "Hamster", "Kitty",  "Knight", "Lemon",   "Llama",  "Milk",   "Monkey", "Ninja",   "Noob",   "Nugget",
    "Otter",   "Panda",  "Peach",  "Penguin", "Pickle", "Pizza",  "Potato", "Puppy",   "Rat",    "Robot",
    "Shark",   "Sheep",  "Slime",  "Sloth",   "Snake",  "Squid",  "Taco",   "Tiger",   "Toast",  "Turtle",
    "Waffle",  "Wolf",   "Zombie", "Bacon",   "Melon",  "Rocket", "Sword",  "Candy",   "Storm",  "Cloud"};
constexpr std::string_view Suffixes[] = {"",      "",  "",   "YT",  "TTV", "RBLX", "Gamer", "Playz",
                                         "Plays", "z", "XD", "Boi", "Kid", "Pro",  "Dev",   "x"};
constexpr std::string_view Numbers[] = {
    "",    "",    "7",   "13",  "21",   "69",   "77",   "99",   "123",  "228",  "247",  "321",  "420",  "666",
    "777", "808", "911", "999", "1234", "2010", "2011", "2012", "2013", "2014", "2016", "2018", "2020", "07",
    "08",  "09",  "1",   "2",   "3",    "4",    "5",    "6",    "0",    "11",   "22",   "88",   "44"};
constexpr std::string_view Consonants = "bcdfghklmnpqrstvwxz";
constexpr std::string_view Vowels = "aeiouy";

// With the present tables the longest name has 19 characters, 7 + 1 + 7 + 4 as in
// Axolotl_Chicken1234, so the cut matters only once longer words are added.
constexpr std::size_t MaxLength = 20;

using Words = std::span<const std::string_view>;

constexpr std::string_view Underscore[] = {"_"};
constexpr std::string_view OpeningXs[] = {"xX"};
constexpr std::string_view ClosingXs[] = {"Xx"};
constexpr std::string_view DoubleI[] = {"ii"};

/// One word is drawn from each table in turn; a table of one word costs no draw. The empty pattern is gibberish.
constexpr Words Patterns[][4] = {
    {Adjectives, Nouns, Numbers},
    {OpeningXs, Adjectives, Nouns, ClosingXs},
    {Nouns, Underscore, Nouns, Numbers},
    {Adjectives, Underscore, Nouns},
    {Nouns, Suffixes, Numbers},
    {DoubleI, Nouns, DoubleI},
    {},
    {Prefixes, Nouns, Numbers},
    {Adjectives, Nouns, Suffixes},
    {Nouns, Numbers},
};

/// The generator is an xorshift, which would stick at a state of 0.
constexpr std::uint32_t NonZero(std::uint32_t state)
{
    return state != 0 ? state : 0x9E3779B9;
}

/// FNV-1a over whole words, then mixed.
std::uint32_t Hash(std::uint32_t salt, std::uint64_t position)
{
    constexpr std::uint32_t prime = 16777619;
    std::uint32_t hash = (salt ^ 0x811C9DC5) * prime;
    hash = (hash ^ static_cast<std::uint32_t>(position)) * prime;
    // For positions below 2^32 this half is 0, yet the multiplication still changes the hash, so
    // the step cannot be skipped for small positions.
    hash = (hash ^ static_cast<std::uint32_t>(position >> 32)) * prime;
    // The shift binds tighter than the xor. Multiplying carries only towards the high bits, so
    // these shifts bring the high bits back down to where the remainder in NextInt looks.
    hash = (hash ^ hash >> 15) * 0x85EBCA77;
    return NonZero(hash ^ hash >> 13);
}

// Advances the caller's state and returns it as the drawn number: a state of 1 becomes 270369.
std::uint32_t NextUInt(std::uint32_t& state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state = NonZero(state);
}

/// Both ends included.
int NextInt(std::uint32_t& state, int min, int max)
{
    // With min 5 and max 9, a draw of 270369 leaves 4 after division by 5 and gives 9. An empty or
    // one-number range returns min and leaves the state as it was.
    return max > min ? min + static_cast<int>(NextUInt(state) % static_cast<std::uint32_t>(max - min + 1)) : min;
}

// The table must not be empty: the index would still be 0, which is why Build skips empty spans
// first.
template <typename Table>
auto& Pick(const Table& source, std::uint32_t& state)
{
    return source[NextInt(state, 0, static_cast<int>(std::size(source)) - 1)];
}

void AppendGibberish(std::string& name, std::uint32_t& state)
{
    const int length = NextInt(state, 5, 9);
    bool vowel = NextInt(state, 0, 1) == 1;
    // Vowels and consonants take turns from a random start, which keeps the word pronounceable.
    for (int i = 0; i < length; ++i, vowel = !vowel) {
        const char letter = Pick(vowel ? Vowels : Consonants, state);
        name += i == 0 ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    // One word in three gets two digits, so gibberish ends at 11 characters at most.
    if (NextInt(state, 0, 2) == 0)
        name += std::to_string(NextInt(state, 10, 99));
}

/// Every pattern gives three characters or more, with one underscore at most.
std::string Build(std::uint32_t& state)
{
    std::string name;
    for (const Words words : Pick(Patterns, state)) {
        if (!words.empty())
            name += Pick(words, state);
    }
    // Only the empty pattern gets here with nothing, as each other pattern includes Nouns, which
    // has no blank word.
    if (name.empty())
        AppendGibberish(name, state);

    // One name in four is tried, so CoolFox7 may become coolFox7. Names that open with xX or ii
    // stay as they are.
    if (NextInt(state, 0, 3) == 0 && name[0] >= 'A' && name[0] <= 'Z')
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return name.substr(0, MaxLength);
}

} // namespace

std::string FakeLeaderboardNames::Get(int leaderboardSalt, std::int64_t position)
{
    std::uint32_t state = Hash(static_cast<std::uint32_t>(leaderboardSalt), static_cast<std::uint64_t>(position));
    return Build(state);
}
