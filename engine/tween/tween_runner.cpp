#include "engine/tween/tween_runner.hpp"

#include "engine/core/guard.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/playback.hpp"

void TweenRunner::Add(std::shared_ptr<Playback> playback)
{
    running.push_back(std::move(playback));
}

void TweenRunner::KillAll(Handle target)
{
    for (const auto& playback : running) {
        if (playback->Target() == target && !playback->IsStep())
            playback->Kill();
    }
}

void TweenRunner::Update()
{
    // Tweens that callbacks start now have had no time yet, and wait for the next frame.
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Playback& playback = *running[i];
        if (playback.paused || playback.IsStep())
            continue;
        try {
            playback.Advance(playback.realTime ? Time::RealDelta() : Time::Delta());
        } catch (...) {
            // It would throw again on every frame, and whoever awaits it would wait for ever.
            playback.Kill();
            ReportCaughtException(nullptr);
        }
    }
    std::erase_if(running, [](const auto& playback) { return !playback->IsAlive() || playback->IsStep(); });
}
