#include "engine/platform/system.hpp"
#include "tools/driver/game_driver.hpp"
#include "tools/driver/late_game.hpp"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3 || std::string_view(argv[1]) != "late-save") {
        std::cerr << "usage: trials late-save DIR\n";
        return 2;
    }
    GameDriver game({.saveFolder = argv[2], .clock = System::UtcNow()});
    AdvanceToLateGame(game);
}
