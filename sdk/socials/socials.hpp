/*
 * Declares the social requests a game can make and the score rows it gets back. The requests
 * return nothing themselves: a score or a table reaches the caller through the callback passed in
 * with the request.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

struct PlayerScore {
    std::string name;
    int position = 0;
    int score = 0;
    std::string pictureURL;
};

class IScoreTable {
public:
    virtual ~IScoreTable() = default;

    /// Throws std::out_of_range outside the table.
    virtual const PlayerScore& operator[](int index) const = 0;
    virtual int Count() const = 0;
};

class ISocials {
public:
    using ScoreCallback = std::function<void(int)>;
    using TableCallback = std::function<void(const IScoreTable&)>;

    virtual ~ISocials() = default;

    virtual void ShareThisGame() = 0;
    virtual void SuggestGames() = 0;
    virtual void RequestGameRating() = 0;
    virtual void GetScore(std::string_view scoreTag, ScoreCallback onResolve) = 0;
    virtual void SetScore(std::string_view scoreTag, int scoreValue) = 0;
    virtual void InvokeLeaderboard(std::string_view scoreTag) = 0;
    // The callback gets the table by const reference, so it should copy out the rows it wants to
    // keep.
    virtual void GetScoreTable(std::string_view scoreTag, int leadingPlayers, bool includePlayer, int playersAround,
                               TableCallback onResolve, std::function<void()> onError) = 0;
};
