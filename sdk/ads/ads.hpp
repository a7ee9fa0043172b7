#pragma once

#include "sdk/time/time.hpp"

#include <functional>
#include <optional>
#include <string_view>

class IAdsState {
public:
    virtual ~IAdsState() = default;

    virtual bool IsAdblockDetected() const = 0;
    virtual bool IsPreloaderVisible() const = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual bool IsRewardedVisible() const = 0;
};

/// The platform's own ads. The game's rewarded ads do not come through here.
class IAds : public IAdsState {
public:
    using Action = std::function<void()>;

    virtual std::optional<LocalDateTime> GetLastRewardedClose() const = 0;
    virtual std::optional<LocalDateTime> GetLastRewardedClose(std::string_view rewardTag) const = 0;

    /// The reward is the rewards template's action for the tag.
    virtual void InvokeRewarded(std::string_view rewardTag, Action onNotReady) = 0;
    virtual void InvokeRewarded(std::string_view rewardTag, Action onNotReady, Action onAnyClose) = 0;

    /// The reward is `onSuccess`.
    virtual void InvokeRewarded(Action onSuccess, Action onNotReady, std::string_view rewardTag) = 0;
    virtual void InvokeRewarded(Action onSuccess, Action onNotReady, Action onAnyClose, std::string_view rewardTag) = 0;
};
