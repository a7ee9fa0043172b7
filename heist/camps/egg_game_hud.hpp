#pragma once

#include "engine/core/component.hpp"
#include "engine/core/single_instance.hpp"
#include "services/effects/pop_up.hpp"

class Text;

/// The banner shown during a theft, and the toast for an egg that was brought home.
class EggGameHud : public Component, public SingleInstance<EggGameHud> {
public:
    Ref<Object> runBanner;
    Ref<Text> runText;
    Ref<Object> securedToast;
    /// The toast shows it as it was authored.
    Ref<Text> securedText;

    void SetRunning(bool running);
    void ShowSecured();

private:
    void Wake() override;

    PopUp toast{.opensFromClosedScale = false};
};
