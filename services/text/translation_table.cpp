/*
 * Reads rows of eight texts into a map and finds them by key. The main asset goes in first, so its
 * rows win over scene files with the same key.
 */
#include "services/text/translation_table.hpp"

#include "engine/core/assets.hpp"

const std::string& Translation::In(GameLanguage language) const
{
    // A negative value turns into a huge index, so it ends in the English column too.
    const auto column = static_cast<std::size_t>(language);
    return texts[column < texts.size() ? column : 0];
}

TranslationTable TranslationTable::LoadAll()
{
    TranslationTable table;
    table.Load(MainAsset);
    for (const std::string& asset : Assets::NamesIn(SceneFolder))
        table.Load(asset);
    return table;
}

void TranslationTable::Load(std::string_view asset)
{
    for (const Data& row : Assets::Open(asset).Items()) {
        auto texts = (row.IsList() ? row : row["texts"]).As<std::vector<std::string>>();
        Translation translation;
        // Checked before the move below, which would run past the array if there were more texts.
        if (texts.size() != translation.texts.size())
            row.Fail("a row needs one text for each of the eight languages");
        // The key is copied while the texts are still whole; the next line moves them out.
        std::string key = row.IsList() ? texts.front() : row.Get<std::string>("key");
        std::ranges::move(texts, translation.texts.begin());
        rows.emplace(std::move(key), std::move(translation));
    }
}

const Translation* TranslationTable::Find(std::string_view key) const
{
    const auto row = rows.find(key);
    return row != rows.end() ? &row->second : nullptr;
}
