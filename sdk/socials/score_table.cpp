#include "sdk/socials/score_table.hpp"

#include <nlohmann/json.hpp>

namespace {

/// Platforms leave a member out, or send null, for a player without a name or picture.
template <class T>
T Member(const nlohmann::json::object_t& row, const char* name)
{
    const auto member = row.find(name);
    return member == row.end() || member->second.is_null() ? T{} : member->second.get<T>();
}

} // namespace

ScoreTable::ScoreTable(std::string_view json)
{
    const auto rows = nlohmann::json::parse(json);
    for (const auto& entry : rows.get_ref<const nlohmann::json::array_t&>()) {
        const auto& row = entry.get_ref<const nlohmann::json::object_t&>();
        scores.push_back({Member<std::string>(row, "name"), Member<int>(row, "position"), Member<int>(row, "score"),
                          Member<std::string>(row, "pictureURL")});
    }
}
