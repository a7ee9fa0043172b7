#pragma once

#include <cstdint>

enum class HolidayType { None, NewYear, Halloween, Easter };

/// A reading of the device's clock together with its zone's offset, so that it names one instant.
struct LocalDateTime {
    /// Seconds since 1970-01-01 00:00 on the local calendar.
    std::int64_t localSeconds = 0;
    /// Positive east of Greenwich.
    int utcOffsetSeconds = 0;

    std::int64_t ToUnixSeconds() const { return localSeconds - utcOffsetSeconds; }
};

/// The wished time scale. A wish made during a pause takes effect when the pause ends.
class ITimeScaleState {
public:
    virtual ~ITimeScaleState() = default;

    virtual float Scale() const = 0;
    virtual void SetScale(float scale) = 0;
};

class IDateTimeState {
public:
    virtual ~IDateTimeState() = default;

    virtual LocalDateTime CurrentDate() const = 0;
    virtual HolidayType CurrentHoliday() const = 0;
};

class ITime : public ITimeScaleState, public IDateTimeState {};
