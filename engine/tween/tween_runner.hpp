#pragma once

#include "engine/core/ref.hpp"

#include <memory>
#include <vector>

class Playback;

/// Owns the running tweens and moves them once a frame, oldest first.
class TweenRunner {
public:
    void Add(std::shared_ptr<Playback> playback);
    void KillAll(Handle target);
    void Update();

private:
    std::vector<std::shared_ptr<Playback>> running;
};
