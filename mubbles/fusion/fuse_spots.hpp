#pragma once

#include "services/interaction/proximity_spot.hpp"

class FuseMachine;
class PlayerBase;

/// Feeds the machine with whatever the player holds while standing here. Keep it apart from the machine's trigger, or
/// a creature that the panel hands back goes straight in again.
class FuseDepositZone : public ProximitySpot {
public:
    Ref<FuseMachine> _machine;

private:
    void Begin() override;
    void Tick() override;

    Ref<PlayerBase> playerBase;
};

/// Shows the fuse panel for its machine while the player stands here.
class FuseMachineTrigger : public ProximitySpot {
public:
    Ref<FuseMachine> _machine;

private:
    void OnPlayerEnter() override;
    void OnPlayerExit() override;
};
