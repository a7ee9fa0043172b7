#pragma once

struct Stage;

/// The wallet and the speed manager, with their counters and the three buttons that give speed for an ad.
void BuildPlayerStatus(const Stage& stage);
/// After both the status and the settings window.
void BuildSlowModeToggle(const Stage& stage);
