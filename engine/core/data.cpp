/*
 * Wraps parsed JSON in small values that convert themselves to the game's types and throw a
 * ContentError on a mismatch. Each value holds a shared pointer to the whole document and a plain
 * pointer to its own node, so any value keeps the document alive. Conversions check the kind first
 * and report through Fail, which works out the node's path only then.
 */
#include "engine/core/data.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// Once parsed, the tree must not change, because values point straight into it.
struct Data::Document {
    Json root;
    std::string origin;
};

namespace {

/// Values do not know where they stand, so that reading costs nothing; the way to one is searched when it is at fault.
std::optional<std::string> PathTo(const Json& wanted, const Json& from)
{
    // Compares addresses, not contents, so that of two equal values the one at fault is found.
    if (&from == &wanted)
        return "";
    if (!from.is_structured())
        return std::nullopt;
    for (const auto& item : from.items()) {
        // The path is put together on the way back: the field speed in the third item of bots
        // gives ".bots[2].speed".
        if (const auto rest = PathTo(wanted, item.value()))
            return from.is_array() ? fmt::format("[{}]{}", item.key(), *rest) : fmt::format(".{}{}", item.key(), *rest);
    }
    return std::nullopt;
}

} // namespace

Data::Data(std::shared_ptr<const Document> document, const Json& value) : document(std::move(document)), value(&value)
{}

Data Data::Parse(std::string_view text, std::string origin)
{
    auto document = std::make_shared<Document>();
    document->origin = std::move(origin);
    try {
        document->root = Json::parse(text);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Cuts the library's bracketed error tag, which ends at the first space. If there were no
        // space, npos + 1 wraps to 0 and the whole message stays.
        throw ContentError(fmt::format("{}: {}", document->origin, message.substr(message.find(' ') + 1)));
    }
    return {document, document->root};
}

bool Data::IsNull() const
{
    return value->is_null();
}

bool Data::IsNumber() const
{
    return value->is_number();
}

bool Data::IsString() const
{
    return value->is_string();
}

bool Data::IsList() const
{
    return value->is_array();
}

bool Data::IsRecord() const
{
    return value->is_object();
}

bool Data::Has(std::string_view key) const
{
    // Asking a list or a number for a key is a content error and not simply a no.
    if (!IsRecord())
        Fail("must be a record");
    return value->contains(key);
}

Data Data::operator[](std::string_view key) const
{
    // Has comes first, and fails for a value that is not a record, so the lookup below always
    // finds its key.
    if (!Has(key))
        Fail(fmt::format("lacks the field \"{}\"", key));
    return {document, *value->find(key)};
}

std::vector<std::pair<std::string, Data>> Data::Fields() const
{
    if (!IsRecord())
        Fail("must be a record");
    std::vector<std::pair<std::string, Data>> fields;
    fields.reserve(value->size());
    // The ordered JSON type keeps fields as they stand in the file, and so does this list.
    for (const auto& field : value->items())
        fields.emplace_back(field.key(), Data(document, field.value()));
    return fields;
}

std::vector<Data> Data::Items() const
{
    if (!IsList())
        Fail("must be a list");
    std::vector<Data> items;
    items.reserve(value->size());
    for (const Json& item : *value)
        items.push_back({document, item});
    return items;
}

void Data::Fail(std::string_view problem) const
{
    std::string path = PathTo(*value, document->root).value_or("");
    // A path through a record starts with a dot, one through a list with a bracket; just the dot
    // is dropped. At the root the path is empty and its colon is left out too, as in
    // "content/A.json: must be a list".
    if (path.starts_with('.'))
        path.erase(0, 1);
    throw ContentError(fmt::format("{}: {}{}{}", document->origin, path, path.empty() ? "" : ": ", problem));
}

void Data::Convert(bool& result) const
{
    if (!value->is_boolean())
        Fail("must be true or false");
    result = value->get<bool>();
}

void Data::Convert(int& result) const
{
    const auto number = As<double>();
    result = ToInt(number);
    // Comparing with the original number catches fractions and values out of range: 2.0 passes as
    // 2, but no int equals 2.5.
    if (result != number)
        Fail("must be a whole number of at most 32 bits");
}

void Data::Convert(float& result) const
{
    // Goes through double for the check and the message; digits beyond float precision are lost
    // silently.
    result = static_cast<float>(As<double>());
}

void Data::Convert(double& result) const
{
    if (!IsNumber())
        Fail("must be a number");
    result = value->get<double>();
}

void Data::Convert(std::string& result) const
{
    if (!IsString())
        Fail("must be a text");
    result = value->get<std::string>();
}

void Data::Convert(Vec2& result) const
{
    float numbers[2];
    // Throws unless there are exactly as many numbers as the array holds, so no element is left
    // unset.
    ReadNumbers(numbers);
    result = {numbers[0], numbers[1]};
}

void Data::Convert(Vec3& result) const
{
    float numbers[3];
    ReadNumbers(numbers);
    result = {numbers[0], numbers[1], numbers[2]};
}

void Data::Convert(Color& result) const
{
    if (IsList()) {
        // Alpha starts at 1 and stays so when the list has three numbers.
        float numbers[4] = {0, 0, 0, 1};
        // Any length other than 4 is checked against 3, so a list of two or five fails with a
        // message asking for 3 numbers.
        ReadNumbers(std::span(numbers, value->size() == 4 ? 4 : 3));
        result = {numbers[0], numbers[1], numbers[2], numbers[3]};
    } else if (const auto parsed = Color::Parse(As<std::string>())) {
        result = *parsed;
    } else {
        Fail("must be a colour such as \"#FF8800\"");
    }
}

void Data::ReadNumbers(std::span<float> numbers) const
{
    // The list check must come first, as size means something else for other kinds. Numbers
    // written as text are refused, not converted.
    if (!IsList() || value->size() != numbers.size() ||
        !std::all_of(value->begin(), value->end(), std::mem_fn(&Json::is_number)))
        Fail(fmt::format("must be a list of {} numbers", numbers.size()));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = (*value)[i].get<float>();
}

int Data::IndexIn(std::span<const std::string_view> names) const
{
    const auto name = As<std::string>();
    // The match is exact, including case. With the names "Low" and "High", "High" gives 1 and
    // "high" fails with both names in the message.
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        Fail(fmt::format("\"{}\" is not one of {}", name, fmt::join(names, ", ")));
    // The result is a position, so the order of the names must agree with whatever the caller
    // indexes by it.
    return static_cast<int>(found - names.begin());
}
