#include "sdk/prefs/stored_form.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>

namespace {

std::string ToJson(std::string_view text)
{
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ToJson(std::integral auto value)
{
    return fmt::to_string(value);
}

/// The shortest text that reads back as the same number, and as a float, not an integer.
std::string ToJson(std::floating_point auto number)
{
    // JSON has no such numbers. As texts they leave the document readable, and GetFloat parses them.
    if (std::isnan(number))
        return ToJson("NaN");
    if (std::isinf(number))
        return ToJson(number > 0 ? "Infinity" : "-Infinity");

    const std::string text = fmt::to_string(number);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

} // namespace

void StoredForm::Stage(std::string_view key, const PrefsValue& value)
{
    const std::string valueText = std::visit([](const auto& stored) { return ToJson(stored); }, value);
    staged[SlotOf(key)] = ToJson(key) + ':' + valueText + ',';
}

void StoredForm::StageRemoval(std::string_view key)
{
    staged[SlotOf(key)].clear();
}

void StoredForm::Commit()
{
    // One by one, because clear() would wipe all the buckets that loading the store left behind.
    for (auto change = staged.begin(); change != staged.end(); change = staged.erase(change))
        members[change->first] = std::move(change->second);
}

std::string StoredForm::Text() const
{
    std::size_t size = 2;
    for (const std::string& member : members)
        size += member.size();

    std::string text;
    text.reserve(size);
    text += '{';
    for (const std::string& member : members)
        text += member;
    if (text.back() == ',')
        text.pop_back();
    text += '}';
    return text;
}

std::size_t StoredForm::SlotOf(std::string_view key)
{
    if (const auto slot = slots.find(key); slot != slots.end())
        return slot->second;
    members.emplace_back();
    return slots.emplace(key, members.size() - 1).first->second;
}
