#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "guidance/leaderboard/fake_leaderboard.hpp"
#include "services/text/game_language.hpp"

#include <optional>
#include <span>

class PlayerBase;
class Text;

/// Writes the two leaderboards into their labels, either of which may be left out.
class LeaderboardTexts : public Component {
public:
    /// After all that it reads.
    static constexpr int ExecutionOrder = 100;

    Ref<Text> incomeInSecText;
    Ref<Text> indexText;
    /// When empty, it is looked up.
    Ref<PlayerBase> playerBase;

    /// A line to a row, and an empty one wherever positions are left out.
    static std::string FormatTable(std::span<const FakeLeaderboard::Row> rows, bool formatAsIncome);
    /// Keeps a name from opening markup.
    static std::string SanitizeName(std::string_view name);

    void RefreshLeaderboards();
    void RefreshIfChanged();

    /// The two scores. The income is that of the base and the pets together, in whole dollars.
    double GetIncomePerSecond();
    static int GetDiscoveredPetCount();

private:
    /// All that the tables depend on.
    struct Inputs {
        double income = 0;
        int discoveredPets = 0;
        float drift = 1;
        GameLanguage language{};

        bool operator==(const Inputs&) const = default;
    };

    void OnEnabled() override;
    void OnDisabled() override { whileEnabled.Clear(); }
    void Tick() override;

    /// In real time.
    double nextPollTime = 0;
    std::optional<Inputs> drawn;
    Subscriptions whileEnabled;
};
