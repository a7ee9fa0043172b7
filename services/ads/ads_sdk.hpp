#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

/// What one showing of an ad earned.
struct AdValue {
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };

    /// Millionths of the currency's unit.
    std::int64_t micros = 0;
    std::string currencyCode;
    Precision precision = Precision::Unknown;
};

/// A loaded rewarded ad, good for one showing. It is called on the main thread, and may send its notices on any.
class IRewardedAd {
public:
    struct Notices {
        std::function<void(std::optional<AdValue>)> paid;
        std::function<void()> closed;
        std::function<void(std::string error)> failedToShow;
    };

    virtual ~IRewardedAd() = default;

    virtual void Listen(Notices notices) = 0;
    virtual bool CanShow() const = 0;
    virtual void Show(std::function<void()> rewardEarned) = 0;
    /// Frees what the SDK holds for the ad. The handle itself may live on in a notice that is under way.
    virtual void Destroy() = 0;
};

/// What the game needs of an ads SDK. It is called on the main thread, and may answer on any.
class IAdsSdk {
public:
    using Initialized = std::function<void(bool hasStatus)>;
    using Loaded = std::function<void(std::shared_ptr<IRewardedAd> ad, std::optional<std::string> error)>;

    virtual ~IAdsSdk() = default;

    virtual void Initialize(Initialized initialized) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, Loaded loaded) = 0;
};
