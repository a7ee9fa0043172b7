#pragma once

#include "services/text/game_language.hpp"

#include <array>
#include <map>
#include <string>
#include <string_view>

/// One text in every language.
struct Translation {
    std::array<std::string, GameLanguageCount> texts;

    /// English for a value that is no language.
    const std::string& In(GameLanguage language) const;
    bool operator==(const Translation&) const = default;
};

/// Translations by their key, compared exactly. A file is a list of rows; a row is its eight texts, keyed by the
/// English one, or `{"key": ..., "texts": [...]}` where the key has to differ from it.
class TranslationTable {
public:
    using Rows = std::map<std::string, Translation, std::less<>>;

    static constexpr std::string_view MainAsset = "text/translations";
    /// One small file per place or window.
    static constexpr std::string_view SceneFolder = "text/scene";

    /// The main table and then the scene's files.
    static TranslationTable LoadAll();

    /// Throws a ContentError for a malformed row. Where a key comes twice, the first row holds.
    void Load(std::string_view asset);

    const Translation* Find(std::string_view key) const;
    const Rows& AllRows() const { return rows; }

private:
    Rows rows;
};
