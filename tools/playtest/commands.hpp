#pragma once

#include <iosfwd>

class GameDriver;

/// Runs a command a line until the input ends, answering each with its lines and then "ok" or "error: REASON".
/// False if any failed. README.md beside this file lists the commands.
bool RunCommands(GameDriver& game, std::istream& input, std::ostream& output);
