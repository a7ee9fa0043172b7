/*
 * Hides the banner and the toast at wake, then switches the banner with the theft and flashes the
 * toast from three-quarter scale.
 */
#include "heist/camps/egg_game_hud.hpp"

#include "services/ui/optional_parts.hpp"

void EggGameHud::Wake()
{
    TakeOverInstance();
    SetShown(runBanner, false);
    SetShown(securedToast, false);
}

void EggGameHud::SetRunning(bool running)
{
    SetText(runText, "RUN!!");
    SetShown(runBanner, running);
}

void EggGameHud::ShowSecured()
{
    if (!securedToast)
        return;
    securedToast->SetLocalScale(0.75f);
    toast.Flash(*securedToast, 0.25f, 1.8f, 0.18f);
}
