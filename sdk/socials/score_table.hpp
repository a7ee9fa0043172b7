#pragma once

#include "sdk/socials/socials.hpp"

#include <vector>

class ScoreTable final : public IScoreTable {
public:
    /// From a JSON array of objects named like the fields of PlayerScore. Throws when the text is anything else.
    explicit ScoreTable(std::string_view json);

    const PlayerScore& operator[](int index) const override { return scores.at(static_cast<std::size_t>(index)); }
    int Count() const override { return static_cast<int>(scores.size()); }

private:
    std::vector<PlayerScore> scores;
};
