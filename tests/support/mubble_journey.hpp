#pragma once

#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "tests/support/journey_test.hpp"

/// The steps that journeys through the Mubble loop have in common. A journey fails if the game logged an error.
class MubbleJourney : public JourneyByEitherControls {
protected:
    /// Just behind the safe line, between the lane and the base.
    static constexpr Vec3 LaneEntrance{25, 0, -2};

    ~MubbleJourney() override { EXPECT_EQ(log.Lines(Log::Level::Error), std::vector<std::string>()); }

    static PlayerMubbleCarrier& Carrier() { return *PlayerMubbleCarrier::Instance(); }

    /// From the start.
    void WalkToLaneEntrance();
    /// From the lane's entrance: waits for a gap between the waves, takes the nearest Mubble and comes back with it.
    void FetchMubble();
};
