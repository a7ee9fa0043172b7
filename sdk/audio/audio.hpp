#pragma once

/// The wished state of the audio listener. A wish made during a pause takes effect when the pause ends.
class IAudioState {
public:
    virtual ~IAudioState() = default;

    virtual float Volume() const = 0;
    virtual void SetVolume(float value) = 0;
    virtual bool Pause() const = 0;
    virtual void SetPause(bool value) = 0;
};

class IAudio : public IAudioState {};
