#pragma once

#include <functional>
#include <map>
#include <string>

class IEventAggregator;

/// What to grant, by reward tag, after a rewarded ad of the platform.
class IRewardsTemplate {
public:
    using ActionMap = std::map<std::string, std::function<void()>>;

    virtual ~IRewardsTemplate() = default;

    virtual ActionMap& Actions() = 0;
    /// Throws std::out_of_range for a tag without an action.
    virtual void GiveReward(const std::string& rewardTag) = 0;
};

class BaseRewardsTemplate : public IRewardsTemplate {
public:
    void Initialize(IEventAggregator& bus) { eventAggregator = &bus; }
    void GiveReward(const std::string& rewardTag) override;

private:
    IEventAggregator* eventAggregator = nullptr;
};

/// Starts empty: actions are added by code.
class DefaultRewardsTemplate : public BaseRewardsTemplate {
public:
    ActionMap& Actions() override { return actions; }

private:
    ActionMap actions;
};
