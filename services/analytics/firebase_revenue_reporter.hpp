#pragma once

#include "engine/core/single_instance.hpp"

#include <variant>

struct EventParameter {
    using Value = std::variant<std::monostate, std::string, int, std::int64_t, float, double, bool>;

    std::string key;
    Value value;

    /// With a point as the decimal separator, unless `local`.
    std::string ValueText(bool local = false) const;
};

/// The one way to the event analytics SDK: a bounded queue that any thread may fill at any time, and that is emptied
/// each frame once the SDK is ready.
class FirebaseRevenueReporter : public Component, public SingleInstance<FirebaseRevenueReporter> {
public:
    static constexpr int ExecutionOrder = -1100;
    /// A full queue drops its oldest event.
    static constexpr std::size_t MaximumPendingEvents = 256;

    /// The start-up hooks: at registration, and before the scene.
    static void ResetStaticState();
    static void Bootstrap();

    /// From any thread. A blank name is ignored; a parameter with a blank key or no value is left out.
    static void ReportCustomEvent(std::string_view eventName, std::vector<EventParameter> parameters = {});

private:
    void Wake() override;
    void Tick() override;
    Routine InitializeSdk();

    bool firebaseReady = false;
};
