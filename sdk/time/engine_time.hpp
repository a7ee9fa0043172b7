/*
 * Provides the engine's two halves of the time interface: a scale that is held here and published
 * when set, and a date read afresh on each call.
 */
#pragma once

#include "sdk/core/sdk_module.hpp"
#include "sdk/time/time.hpp"

/// Records and announces the wish; the pause template applies it.
class EngineTimeScale final : public ITimeScaleState, SdkModule {
public:
    explicit EngineTimeScale(IEventAggregator& bus);

    float Scale() const override { return scale; }
    void SetScale(float value) override;

private:
    float scale;
};

class EngineDateTime final : public IDateTimeState {
public:
    LocalDateTime CurrentDate() const override;
    HolidayType CurrentHoliday() const override { return HolidayType::None; }
};
