#pragma once

#include "sdk/audio/audio.hpp"
#include "sdk/core/sdk_module.hpp"

/// Records and announces the wishes; the pause template applies them.
class EngineAudio final : public IAudio, SdkModule {
public:
    explicit EngineAudio(IEventAggregator& bus);

    float Volume() const override { return volume; }
    void SetVolume(float value) override;
    bool Pause() const override { return pause; }
    void SetPause(bool value) override;

private:
    float volume;
    bool pause;
};
