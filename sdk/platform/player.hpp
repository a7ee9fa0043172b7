/*
 * Declares read access to the player's account and, separately, the request to authorize.
 */
#pragma once

#include <functional>
#include <string>

/// The player's account on the platform.
class IPlayerState {
public:
    virtual ~IPlayerState() = default;

    virtual bool IsAuthorized() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Username() const = 0;
    virtual std::string PlatformId() const = 0;
    virtual std::string PlatformToken() const = 0;
};

class IPlayer : public IPlayerState {
public:
    // Returns nothing: the outcome comes through the callbacks, taken by value so that an
    // implementation can keep them.
    virtual void InvokeAuthorization(std::function<void()> onSuccess, std::function<void()> onError) = 0;
};
