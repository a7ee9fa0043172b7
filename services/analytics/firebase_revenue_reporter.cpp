/*
 * Gathers named events in a queue guarded by a mutex and hands them to the event analytics SDK
 * from the frame loop. Reporting only stores an event, so it works before the component or the SDK
 * exists. Wake starts a routine that opens the SDK without holding up the frame, and Tick leaves
 * the queue alone until that routine has set firebaseReady. If the SDK never becomes ready, events
 * stay in the queue and the newest push out the oldest.
 */
#include "services/analytics/firebase_revenue_reporter.hpp"

#include "engine/core/log.hpp"
#include "engine/core/number_text.hpp"
#include "services/shared/vendor_sdks.hpp"
#include "services/text/blanks.hpp"

#include <deque>
#include <mutex>
#include <optional>

namespace {

struct RevenueEvent {
    std::string eventName;
    std::vector<EventParameter> customParameters;
};

/// Neither the SDK nor the log is ever called under its lock.
class EventQueue {
public:
    void Add(RevenueEvent event)
    {
        const std::lock_guard lock(mutex);
        // Room is made before the push, so the size never passes the limit: with 256 waiting, the
        // next event removes the first and raises the dropped count by 1.
        if (pendingEvents.size() >= FirebaseRevenueReporter::MaximumPendingEvents) {
            pendingEvents.pop_front();
            ++droppedEventCount;
        }
        pendingEvents.push_back(std::move(event));
    }

    std::optional<RevenueEvent> TakeOldest()
    {
        const std::lock_guard lock(mutex);
        if (pendingEvents.empty())
            return std::nullopt;
        // Moved out and removed under one lock, so the caller owns the event and can send it after
        // the lock is released.
        RevenueEvent event = std::move(pendingEvents.front());
        pendingEvents.pop_front();
        return event;
    }

    std::size_t TakeDroppedCount()
    {
        const std::lock_guard lock(mutex);
        // Read and zeroed under the same lock, so a drop counted by another thread is reported
        // once and not lost in between.
        return std::exchange(droppedEventCount, 0);
    }

    void Clear()
    {
        const std::lock_guard lock(mutex);
        pendingEvents.clear();
        droppedEventCount = 0;
    }

private:
    std::mutex mutex;
    std::deque<RevenueEvent> pendingEvents;
    std::size_t droppedEventCount = 0;
};

/// Not per run, because other threads reach it.
EventQueue queue;

IEventAnalyticsSdk::Parameter ToSdkParameter(const EventParameter& parameter)
{
    const auto convert = [&]<typename T>(const T& value) -> IEventAnalyticsSdk::Parameter {
        // A bool is not a signed integral type, so it falls through to the text branch and goes
        // out as "True" or "False", while an int 7 is widened to 64 bits.
        if constexpr (std::signed_integral<T>)
            return {parameter.key, std::int64_t{value}};
        else if constexpr (std::floating_point<T>)
            return {parameter.key, static_cast<double>(value)};
        else
            return {parameter.key, parameter.ValueText()};
    };
    return std::visit(convert, parameter.value);
}

void Send(const RevenueEvent& event)
{
    IEventAnalyticsSdk& sdk = *Vendors().events;
    if (event.customParameters.empty()) {
        sdk.LogEvent(event.eventName);
        return;
    }
    std::vector<IEventAnalyticsSdk::Parameter> converted;
    for (const EventParameter& parameter : event.customParameters) {
        if (!IsBlank(parameter.key) && !std::holds_alternative<std::monostate>(parameter.value))
            converted.push_back(ToSdkParameter(parameter));
    }
    sdk.LogEvent(event.eventName, converted);
}

} // namespace

std::string EventParameter::ValueText(bool local) const
{
    // The bool branch must stay ahead of the integral one, since bool is integral too and true
    // would otherwise become "1". An empty value gives empty text.
    const auto write = [local]<typename T>(const T& held) -> std::string {
        if constexpr (std::same_as<T, bool>)
            return held ? "True" : "False";
        else if constexpr (std::integral<T>)
            return std::to_string(held);
        else if constexpr (std::floating_point<T>)
            return local ? NumberText::Local(held, "R") : NumberText::Invariant(held, "R");
        else if constexpr (std::same_as<T, std::string>)
            return held;
        else
            return {};
    };
    return std::visit(write, value);
}

void FirebaseRevenueReporter::ResetStaticState()
{
    queue.Clear();
}

void FirebaseRevenueReporter::Bootstrap()
{
    if (!Instance())
        Object::Create("[FirebaseRevenueReporter]").Add<FirebaseRevenueReporter>();
}

void FirebaseRevenueReporter::ReportCustomEvent(std::string_view eventName, std::vector<EventParameter> parameters)
{
    // The name is copied because the event may wait longer than the caller's text lives.
    if (!IsBlank(eventName))
        queue.Add({std::string(Trim(eventName)), std::move(parameters)});
}

void FirebaseRevenueReporter::Wake()
{
    // An instance that fails the claim never starts the routine, so its firebaseReady stays false
    // and its Tick leaves the queue alone.
    if (!ClaimInstance())
        return;
    Owner().MakePersistent();
    StartRoutine(InitializeSdk());
}

void FirebaseRevenueReporter::Tick()
{
    if (!firebaseReady)
        return;
    if (const auto dropped = queue.TakeDroppedCount(); dropped > 0)
        Log::Warning("[FirebaseRevenue] Потеряно событий из-за переполнения очереди: {}.", dropped);
    // Each event leaves the queue before it is sent, so one that throws is logged and not tried
    // again, and those behind it still go out.
    while (const auto event = queue.TakeOldest()) {
        try {
            Send(*event);
        } catch (const std::exception& failure) {
            Log::Warning("[FirebaseRevenue] Событие дохода не отправлено: {}", failure.what());
        }
    }
}

Routine FirebaseRevenueReporter::InitializeSdk()
{
    try {
        IEventAnalyticsSdk& sdk = *Vendors().events;
        auto check = sdk.CheckDependencies();
        // Asks with a zero wait and yields until the next frame, so a slow check does not freeze
        // the game.
        while (check.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            co_await NextFrame();

        if (const auto status = check.get(); !status.available) {
            Log::Error("[FirebaseRevenue] SDK аналитики недоступен: {}", status.name);
            co_return;
        }
        sdk.OpenDefaultApp();
        sdk.SetCollectionEnabled(true);
        // Set last, so that if a call above throws, Tick goes on holding events back.
        firebaseReady = true;
        Log::Info("[FirebaseRevenue] SDK аналитики готов к отправке событий.");
    } catch (const std::exception& failure) {
        Log::Error("[FirebaseRevenue] Не удалось инициализировать SDK аналитики: {}", failure.what());
    }
}
