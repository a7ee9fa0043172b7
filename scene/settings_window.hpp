#pragma once

struct Stage;

/// The gear button and its window: languages, music, and a row "SlowModeRow" whose right end is left for its toggle.
void BuildSettingsWindow(const Stage& stage);
