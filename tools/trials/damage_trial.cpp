/*
 * Damages a saved game in many random ways and checks that the game still loads it, plays on and
 * loses no more than the damaged part. DamageSave first runs the sound save as a baseline, then
 * draws all the cases from a Damager and shares them out among worker threads. For each case Run
 * writes the save to a folder of its own and starts a child process, where LoadAndPlay loads it,
 * records what was loaded and plays for a while. The exit code and that record are then compared
 * with the baseline, with LostBeyond finding things lost that the damage does not explain.
 */
#include "engine/core/files.hpp"
#include "engine/core/guard.hpp"
#include "engine/platform/system.hpp"
#include "heist/eggs/egg_inventory.hpp"
#include "sdk/prefs/engine_prefs.hpp"
#include "sdk/prefs/serialization_tools.hpp"
#include "tools/autoplay/autoplayer.hpp"
#include "tools/driver/child_process.hpp"
#include "tools/driver/temporary_folder.hpp"
#include "tools/trials/saved_state.hpp"
#include "tools/trials/trials.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <iostream>
#include <mutex>
#include <random>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view LoadedFile = "loaded.json";
constexpr double SecondsOfPlay = 20;
constexpr int PatienceMs = 120000;

/// One damaged save.
struct Damage {
    std::string kind;
    /// The member damaged, when it is one member.
    std::string key;
    std::string fileText;
};

/// The members that share the first number of the key and what comes before it: the thing that the key describes.
/// A count describes its whole list.
std::string ThingOf(std::string key)
{
    // Both endings cut the key back to its list: "eggs_count" and "eggsCount" give "eggs". This
    // comes before the search for digits, so "box3_eggs_count" gives "box3_eggs" and not "box3".
    for (const std::string_view count : {"_count", "Count"}) {
        if (key.ends_with(count)) {
            key.resize(key.size() - count.size());
            return key;
        }
    }
    const std::size_t digit = key.find_first_of("0123456789");
    if (digit == std::string::npos)
        return key;
    // Cuts after the first run of digits: "slot12_name" gives "slot12", as does "slot12_item_3".
    // If the digits end the key, the search gives npos and the whole key is returned.
    return key.substr(0, key.find_first_not_of("0123456789", digit));
}

/// The members of each thing, by the rest of their keys.
std::map<std::string, Json> Things(const SavedState& state)
{
    std::map<std::string, Json> things;
    for (const auto& [key, value] : state.members.items()) {
        const std::string thing = ThingOf(key);
        // ThingOf returns a beginning of its key, so the rest is the field: "slot12_name" is
        // stored under "slot12" as "_name". A key that is a thing by itself has an empty field
        // name.
        things[thing][key.substr(thing.size())] = value;
    }
    return things;
}

/// A thing without its number, so that it is found again when a list closes up or it moves to another row.
std::string Signature(const std::string& thing, const Json& members)
{
    // With a number in its name a thing is known by its members alone, so what was "slot4" and is
    // now "slot3" still matches. Without a number the name is part of the signature.
    return thing.find_first_of("0123456789") == std::string::npos ? thing + Dump(members) : Dump(members);
}

/// The stored things of the sound save that loading the damaged one did not bring back whole, other than the damaged
/// thing (a whole list, for its count), the list that holds it, and what names it, as a slot names its pet.
std::vector<std::string> LostBeyond(const std::string& damagedKey, const SavedState& sound, const SavedState& damaged,
                                    const std::vector<std::string>& storedKeys)
{
    const std::string damagedThing = ThingOf(damagedKey);
    const auto soundThings = Things(sound);
    // The strings held by the damaged thing in the sound save. Another thing that holds one of the
    // same values is taken to be tied to it, and its loss is excused below.
    std::vector<Json> names;
    for (const auto& [thing, members] : soundThings) {
        if (!thing.starts_with(damagedThing))
            continue;
        for (const auto& [field, value] : members.items()) {
            if (value.is_string())
                names.push_back(value);
        }
    }
    // A multiset, because several things may look alike: if the sound save had two the same and
    // one came back, one is reported lost.
    std::multiset<std::string> found;
    for (const auto& [thing, members] : Things(damaged))
        found.insert(Signature(thing, members));

    std::vector<std::string> lost;
    for (const auto& sound : soundThings) {
        // Named apart: lambdas cannot take a structured binding with every compiler yet.
        const std::string& thing = sound.first;
        const Json& members = sound.second;
        // Passes over what the game added itself on loading: a thing counts only if at least one
        // of its members had a key in the original file.
        const bool wasStored = std::ranges::any_of(storedKeys, [&](const std::string& key) {
            return key.starts_with(thing) && members.contains(key.substr(thing.size()));
        });
        const bool namesDamaged =
            std::ranges::any_of(members, [&](const Json& value) { return std::ranges::count(names, value) > 0; });
        // A count follows its list, whose items are compared one by one; and the selection follows the items.
        const bool isCount = members.contains("_count") || members.contains("Count");
        if (!wasStored || namesDamaged || isCount || thing == damagedThing || damagedThing.starts_with(thing) ||
            thing == EggInventory::SelectedKey)
            continue;
        if (const auto match = found.find(Signature(thing, members)); match != found.end())
            found.erase(match);
        else
            lost.push_back(thing);
    }
    return lost;
}

std::string Encoded(std::string_view text)
{
    return SerializationTools::EncodeBase64(text);
}

class Damager {
public:
    Damager(const std::string& fileText, std::uint64_t seed) : original(fileText), random(seed)
    {
        const Json file = Json::parse(fileText);
        // The store is JSON text held as a string inside the outer JSON, so it is parsed a second
        // time. Damage to the store must be dumped and wrapped again in the same two layers.
        container = Json::parse(file.at(EnginePrefs::defaultContainerKey).get<std::string>());
        for (const auto& [key, value] : container.items())
            keys.push_back(key);
        for (const auto& [key, value] : file.items()) {
            if (key != EnginePrefs::defaultContainerKey)
                engineKeys.push_back(key);
        }
    }

    Damage Next()
    {
        // Three outcomes in eight damage the text as a whole and leave the key empty; the other
        // five damage a single member.
        switch (Pick(8)) {
        case 0: {
            // Pick stays below the size, so at least one byte is always cut off, and the file may
            // end up empty.
            const std::size_t length = Pick(original.size());
            return {"file cut short", {}, original.substr(0, length)};
        }
        case 1: {
            std::string text = original;
            // Flips one bit of one byte, so the text always differs from the original.
            text[Pick(text.size())] ^= static_cast<char>(1 << Pick(8));
            return {"file byte flipped", {}, text};
        }
        case 2: {
            const std::string inner = Dump(container);
            // Only the inner text is cut. The file around it is still valid JSON, so the damage
            // shows when the store itself is parsed.
            return {"store cut short", {}, Wrap(inner.substr(0, Pick(inner.size())))};
        }
        default: return DamageMember();
        }
    }

private:
    // The count must be at least 1: for 0 the upper bound would wrap round. So the text and the
    // list of keys picked from must not be empty.
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }

    template <typename T>
    const T& PickOf(std::initializer_list<T> choices)
    {
        return choices.begin()[Pick(choices.size())];
    }

    std::string Wrap(const std::string& inner) const
    {
        // Starts again from the original file, so the members beside the store stay as they were.
        Json file = Json::parse(original);
        file[std::string(EnginePrefs::defaultContainerKey)] = inner;
        return Dump(file);
    }

    /// Now and then one of the engine's own members, beside the store's container.
    Damage DamageMember()
    {
        if (!engineKeys.empty() && Pick(10) == 0) {
            const std::string& key = engineKeys[Pick(engineKeys.size())];
            Json file = Json::parse(original);
            // Changes the member in place through the reference and returns the name of the
            // damage, so it must run before the file is dumped.
            const std::string kind = DamageValue(file[key]) + ", beside the store";
            return {kind, key, Dump(file)};
        }
        const std::string& key = keys[Pick(keys.size())];
        Json damaged = container;
        const std::string kind = DamageValue(damaged[key]);
        return {kind, key, Wrap(Dump(damaged))};
    }

    std::string DamageValue(Json& value)
    {
        std::string kind;
        const std::string decoded = value.is_string() ? Decoded(value.get<std::string>()) : std::string();
        // A test of characters only, not a parse: "12" and "1e5" pass. Text that is not base64 was
        // decoded to nothing and does not pass.
        const bool isNumberText =
            value.is_string() && !decoded.empty() && decoded.find_first_not_of("0123456789.-+eE") == std::string::npos;
        switch (Pick(4)) {
        // Swaps a string for something that is not one, and other values for strings, truth
        // values, null or an array. A value that was already true or null may come out unchanged.
        case 0:
            kind = "wrong kind";
            if (value.is_string())
                value = PickOf<Json>({Json(7), Json(0.5), Json(true), Json(nullptr), Json::array(), Json::object()});
            else
                value = PickOf<Json>({Json("x"), Json(Encoded("12")), Json(true), Json(nullptr), Json::array()});
            break;
        case 1:
            kind = "count or index far out";
            // Number text is replaced by number text in the same encoding, so that it gets past a
            // check of its kind and reaches the parsing of the number. Other values become bare
            // JSON numbers.
            if (isNumberText)
                value =
                    Encoded(PickOf<std::string_view>({"-1", "-1e308", "1e308", "1e400", "99999999999999999999999"}));
            else
                value = PickOf<Json>({Json(-1), Json(-7), Json(INT32_MIN), Json(INT32_MAX), Json(1 << 20),
                                      Json(4294967296LL), Json(1e12), Json(-1e12), Json(1e39)});
            break;
        case 2:
            kind = "not a number";
            value = Encoded(PickOf<std::string_view>({"NaN", "nan", "-nan", "inf", "-inf", "1e99999"}));
            break;
        default:
            kind = "a name that means nothing";
            value = PickOf<Json>(
                {Json(Encoded("no_such_thing")), Json(""), Json(Encoded(" ")), Json(Encoded(std::string(5000, 'z')))});
            break;
        }
        return kind;
    }

    static std::string Decoded(const std::string& text)
    {
        try {
            return SerializationTools::DecodeBase64(text);
        } catch (const std::invalid_argument&) {
            // Not being base64 is an ordinary answer here, since a string value need not be
            // encoded.
            return {};
        }
    }

    std::string original;
    Json container;
    std::vector<std::string> keys;
    std::vector<std::string> engineKeys;
    std::mt19937_64 random;
};

/// What the game held after loading; nothing if it did not get that far.
struct Outcome {
    int exitCode = 0;
    std::string output;
    std::optional<SavedState> loaded;
    /// Whether the text that was there stands beside the save, or in it, for the player to take back.
    bool keptAside = false;
};

bool KeepsUnreadable(const fs::path& folder)
{
    // Looks first for a file set aside next to the save, then for a member inside the save. The
    // member is searched for in the raw text, with its opening quote, so the file need not parse.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("prefs.unreadable"))
            return true;
    }
    const auto text = ReadWholeFile(folder / "prefs.json");
    return text && text->find(fmt::format("\"{}-unreadable-", EnginePrefs::defaultContainerKey)) != std::string::npos;
}

Outcome Run(const std::string& fileText)
{
    // A fresh folder for each run keeps workers from touching each other's saves, and it is
    // removed when the run returns.
    const TemporaryFolder folder;
    if (const std::error_code error = ReplaceFileAtomically(folder.Path() / "prefs.json", fileText))
        throw std::system_error(error);
    // A process of its own, so that a crash or a hang ends one case and not the whole trial.
    ChildProcess child({(System::ExecutableFolder() / "trials").string(), "load-and-play", folder.Path().string(),
                        fmt::format("{}", SecondsOfPlay)});
    // Reads to the end, or gives up on a child that has been silent for too long.
    child.ReadUntil([](const std::string&) { return false; }, PatienceMs);
    // Ends a child that was given up on, before its exit code is asked for. One that has already
    // exited keeps the code it had.
    child.Signal(SIGKILL);
    Outcome outcome;
    outcome.exitCode = child.Finish();
    outcome.output = child.Output();
    // The file is missing if the child died while loading, and then the outcome has no loaded
    // state.
    if (const auto text = ReadWholeFile(folder.Path() / LoadedFile))
        outcome.loaded = SavedState::Parse(*text);
    outcome.keptAside = KeepsUnreadable(folder.Path());
    return outcome;
}

std::string Tail(const std::string& output)
{
    // The minimum keeps the subtraction from wrapping when the output is shorter than 600 bytes.
    return output.substr(output.size() - std::min<std::size_t>(output.size(), 600));
}

} // namespace

int LoadAndPlay(const fs::path& folder, double seconds)
{
    GameDriver game({.saveFolder = folder, .frameSeconds = 1.0 / 20});
    // Written before the first step of play, so that it shows what loading made of the save and
    // not what the player did afterwards. Run looks for it in the same folder.
    if (const std::error_code error = ReplaceFileAtomically(folder / LoadedFile, SavedState::FileTextInMemory()))
        throw std::system_error(error);
    Autoplayer player(game);
    player.PlayFor(seconds);
    // This becomes the exit code that Run reads: exceptions caught in callbacks fail a case even
    // though the game went on.
    return CaughtExceptionCount() == 0 ? 0 : 1;
}

TrialReport DamageSave(const fs::path& folder, int cases, std::uint64_t seed, int workers)
{
    const auto original = ReadWholeFile(folder / "prefs.json");
    if (!original)
        throw std::runtime_error("there is no save in " + folder.string());
    // The damaged cases are compared with this outcome and not with the file, because loading may
    // itself add or change members. A save that does not play undamaged could tell nothing about
    // damage, so it stops the trial.
    const Outcome baseline = Run(*original);
    if (baseline.exitCode != 0 || !baseline.loaded)
        throw std::runtime_error("the undamaged save does not play: " + Tail(baseline.output));

    const std::vector<std::string> originalKeys = SavedState::Parse(*original).value().Keys();
    Damager damager(*original, seed);
    std::vector<Damage> damages;
    damages.reserve(static_cast<std::size_t>(std::max(cases, 0)));
    // Drawn here, on one thread, so the same save and seed give the same cases whatever the number
    // of workers. The threads then only read the list.
    for (int i = 0; i < cases; ++i)
        damages.push_back(damager.Next());

    TrialReport report;
    std::mutex reporting;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each worker takes the next index in one atomic step, so no case is run twice, and stops
        // at the first index past the end.
        for (std::size_t i; (i = next++) < damages.size();) {
            const Damage& damage = damages[i];
            const Outcome outcome = Run(damage.fileText);
            std::vector<std::string> faults;
            const std::string which =
                fmt::format("case {} ({}{}{})", i, damage.kind, damage.key.empty() ? "" : " of ", damage.key);
            if (outcome.exitCode != 0)
                faults.push_back(fmt::format("{} ended with {}: {}", which, outcome.exitCode, Tail(outcome.output)));
            else if (!outcome.loaded)
                faults.push_back(which + " did not load");
            const bool lostMost =
                outcome.loaded && outcome.loaded->members.size() * 2 < baseline.loaded->members.size();
            if (lostMost && !outcome.keptAside)
                faults.push_back(which + " lost the save without keeping it");
            // Only damage to a single member can be told apart from its effects. For a file or
            // store damaged as a whole the checks above are the only ones.
            if (outcome.loaded && !damage.key.empty()) {
                const auto damagedThings = Things(*outcome.loaded);
                for (const std::string& thing :
                     LostBeyond(damage.key, *baseline.loaded, *outcome.loaded, originalKeys)) {
                    // Looked up by name, only for the message: a thing reported lost may have its
                    // name taken by other contents.
                    const auto now = damagedThings.find(thing);
                    faults.push_back(fmt::format("{} also lost {} {}, which now holds {}", which, thing,
                                                 Dump(Things(*baseline.loaded).at(thing)),
                                                 now != damagedThings.end() ? Dump(now->second) : "nothing"));
                }
            }
            // Held only to merge the results, so the children run in parallel. Cases are merged in
            // the order they finish, which is why each fault carries its case number.
            const std::scoped_lock lock(reporting);
            ++report.cases;
            ++report.tally[damage.kind];
            if (lostMost)
                ++report.tally["started afresh, keeping the damaged save aside"];
            report.faults.insert(report.faults.end(), faults.begin(), faults.end());
        }
    };
    std::vector<std::jthread> threads;
    threads.reserve(static_cast<std::size_t>(std::max(workers, 0)));
    for (int worker = 0; worker < workers; ++worker)
        threads.emplace_back(work);
    // Destroying a jthread joins it, so this waits for all the cases. It must happen before the
    // report is returned, since the workers write to it and to other locals of this function.
    threads.clear();
    return report;
}
