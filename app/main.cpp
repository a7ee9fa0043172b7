/*
 * Hands the game's description to the window runner and returns its result as the exit code.
 */
#include "app/mubble_heist.hpp"
#include "engine/main_loop.hpp"

int main()
{
    return RunInWindow(MubbleHeist(), "Mubble Heist", "mubble-heist");
}
