#pragma once

#include <string>
#include <string_view>

class Data;

struct AppMetricaConfiguration {
    static constexpr std::string_view ResourceName = "AppMetricaConfiguration";

    /// In UUID form. Never log it.
    std::string apiKey;

    static AppMetricaConfiguration Read(const Data& data);
};

namespace AppMetricaInitializer {

/// The start-up hook that activates the ad-revenue SDK. A failure is logged and costs only the revenue reports.
void Initialize();

} // namespace AppMetricaInitializer
