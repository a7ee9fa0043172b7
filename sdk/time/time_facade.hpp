/*
 * Joins the separately built scale and date parts into one ITime by forwarding each call to the
 * part concerned. It holds plain references, so both parts must outlive it.
 */
#pragma once

#include "sdk/time/time.hpp"

class TimeFacade final : public ITime {
public:
    TimeFacade(ITimeScaleState& timeScale, IDateTimeState& dateTime)
        : timeScaleState(timeScale), dateTimeState(dateTime)
    {}

    float Scale() const override { return timeScaleState.Scale(); }
    void SetScale(float scale) override { timeScaleState.SetScale(scale); }
    LocalDateTime CurrentDate() const override { return dateTimeState.CurrentDate(); }
    HolidayType CurrentHoliday() const override { return dateTimeState.CurrentHoliday(); }

private:
    ITimeScaleState& timeScaleState;
    IDateTimeState& dateTimeState;
};
