/*
 * Implements the two analytics interfaces with nothing but the log, so callers run the same steps
 * as with a real SDK. Events are dropped until collection is switched on, and activation refuses a
 * key of the wrong length.
 */
#include "services/analytics/local_analytics.hpp"

#include "engine/core/log.hpp"

#include <stdexcept>

std::future<IEventAnalyticsSdk::DependencyStatus> LocalEventAnalytics::CheckDependencies()
{
    // The answer is set before the future is handed out, so a caller that polls finds it ready at
    // the first look. The future keeps the result alive after the promise is gone.
    std::promise<DependencyStatus> answer;
    answer.set_value({true, "Available"});
    return answer.get_future();
}

void LocalEventAnalytics::LogEvent(std::string_view name, std::span<const Parameter> parameters)
{
    if (!collecting)
        return;
    std::string line = fmt::format("[LocalEventAnalytics] {}", name);
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    Log::Info(line);
}

void LocalAdRevenue::Activate(const Configuration& configuration)
{
    constexpr std::size_t uuidLength = 36;
    // Only the length is compared: 32 digits and 4 hyphens make 36. On a mismatch the exception
    // leaves activated as it was.
    if (configuration.apiKey.size() != uuidLength)
        throw std::invalid_argument("The ad-revenue API key is not in UUID form.");
    activated = true;
}

void LocalAdRevenue::ReportAdRevenue(const AdRevenue& revenue)
{
    Log::Info("[LocalAdRevenue] micros={} currency={} type={} unit={} precision={}", revenue.micros, revenue.currency,
              revenue.adType, revenue.adUnitId, revenue.precision);
}
