#pragma once

#include <cstdint>
#include <string>

/// What the game needs of an ad-revenue analytics SDK. Main thread only.
class IAdRevenueSdk {
public:
    struct Configuration {
        /// A secret: never log it.
        std::string apiKey;
        bool crashReporting = true;
        bool nativeCrashReporting = true;
    };

    struct AdRevenue {
        /// Millionths of the currency's unit.
        std::int64_t micros = 0;
        std::string currency;
        std::string adType;
        std::string adUnitId;
        std::string precision;

        bool operator==(const AdRevenue&) const = default;
    };

    virtual ~IAdRevenueSdk() = default;

    /// May throw.
    virtual void Activate(const Configuration& configuration) = 0;
    virtual bool IsActivated() const = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
};
