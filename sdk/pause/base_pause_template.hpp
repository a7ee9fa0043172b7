#pragma once

#include "sdk/events/event_aggregator.hpp"
#include "sdk/events/master_events.hpp"
#include "sdk/events/shared_events.hpp"

class IPauseTemplate {
public:
    virtual ~IPauseTemplate() = default;
};

/// Keeps the game paused for as long as at least one reason is held. A subclass says what pausing means.
class BasePauseTemplate : public IPauseTemplate,
                          ISubscriber<PauseSharedEvent>,
                          ISubscriber<AdsMasterEvent>,
                          ISubscriber<TimeMasterEvent>,
                          ISubscriber<AudioMasterEvent> {
public:
    // What a thaw restores: the SDK's own wishes, not whatever was in force when the pause began.
    bool AudioPauseBuffer = false;
    float AudioVolumeBuffer = 1;
    float TimeScaleBuffer = 1;

    /// Subscribes for the rest of the bus's life.
    void Initialize(IEventAggregator& bus);
    /// Takes or releases one reason. Reasons are not counted: one release undoes any number of takes.
    void Register(EventSource eventSource, bool pauseValue);
    bool IsPauseActive() const { return !pauseSources.empty(); }

protected:
    void ApplyAudioBuffers() const;

private:
    void OnEvent(const PauseSharedEvent& event) override;
    void OnEvent(const AdsMasterEvent& event) override;
    void OnEvent(const TimeMasterEvent& event) override;
    void OnEvent(const AudioMasterEvent& event) override;
    virtual void Pause() = 0;
    virtual void Resume() = 0;

    IEventAggregator* eventAggregator = nullptr;
    std::set<EventSource> pauseSources;
};
