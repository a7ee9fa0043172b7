/*
 * Each move picks its key or its on-screen element by the driver's device, and takes game time
 * while it runs.
 */
#include "tools/driver/moves.hpp"

#include "engine/core/scene.hpp"
#include "mubbles/waves/floodra_wave.hpp"

void Jump(GameDriver& game)
{
    if (game.IsTouch())
        game.Click("JumpButton");
    else
        game.Press(Key::Space);
}

// Index 0 presses the key 1 or clicks "EggSlot_1"; index 2 clicks "EggSlot_3" on either device.
void ToggleEggSlot(GameDriver& game, int index)
{
    // Only the first slot's key is not also one of the Mubble hotbar's.
    if (index == 0 && !game.IsTouch())
        game.Press(Key::Digit1);
    else
        game.Click("EggSlot_" + std::to_string(index + 1));
}

void ConfirmPrompt(GameDriver& game, const std::string& prompt, Key key)
{
    constexpr double HoldSeconds = 1.6;
    // The prompt must be up before the hold begins. Without touch its name plays no part, only the
    // key.
    game.Wait(0.6);
    if (game.IsTouch()) {
        game.Click(prompt + "/Interaction", HoldSeconds);
    } else {
        game.SetKey(key, true);
        game.Wait(HoldSeconds);
        game.SetKey(key, false);
    }
    game.Wait(0.5);
}

void WaitForGapInWaves(GameDriver& game, float z, float seconds)
{
    constexpr float Margin = 10;
    const auto isClear = [=] {
        return std::ranges::none_of(Scene::FindAll<FloodraWave>(), [=](const FloodraWave* wave) {
            const float ahead = wave->Owner().Position().z - z;
            // A wave counts from 10 behind the place to 10 beyond what it covers in that time: at
            // speed 8 for 5 seconds, up to 50 ahead. This takes waves to move toward lower z.
            return ahead > -Margin && ahead < Margin + seconds * wave->MoveSpeed();
        });
    };
    if (!game.WaitUntil(isClear, 200))
        throw PlayError("the waves leave no gap");
}
