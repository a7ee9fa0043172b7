#pragma once

class GameDriver;

/// Gives a new player, through the game's own operations, what hours of play would: both tutorials done, every upgrade
/// and trail, a full pen with eggs planted, a full base, full inventories, lucky blocks, prizes lying about and a
/// fusion running. Then the game is restarted, so that all of it has come out of the save.
void AdvanceToLateGame(GameDriver& game);
