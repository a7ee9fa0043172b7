#pragma once

#include <string>

struct Application;

/// Logged once, when the player can first see the game.
inline constexpr std::string_view FirstFrameLine = "The first frame is on screen.";

/// Runs the application in a window until it is asked to quit, and returns the process's exit code. What stops it
/// from starting (no display, no GL, broken content) is told in one line of the log.
int RunInWindow(const Application& application, const std::string& title, const std::string& preferenceFolderName);
