#pragma once

/// What applies to everything the player hears.
namespace AudioListener {

/// 0 to 1; a run starts at 1.
float Volume();
void SetVolume(float volume);

/// A pause holds every source where it is.
bool IsPaused();
void SetPaused(bool paused);

} // namespace AudioListener
