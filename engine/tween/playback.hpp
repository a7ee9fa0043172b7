#pragma once

#include "engine/tween/tweens.hpp"

#include <optional>
#include <vector>

/// The running state behind a `Tween` handle: one animated value, or a timeline of steps.
class Playback {
public:
    /// A callback that is dropped with its owner.
    struct Notice {
        Handle owner;
        Tween::Callback callback;

        void Send() const;
    };

    Playback(const Tracked& target, float seconds, std::function<Tweens::Pose(bool)> begin);

    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    double delay = 0;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool realTime = false;
    bool paused = false;
    Notice onStart;
    Notice onPassDone;
    Notice onDone;

    Handle Target() const { return target; }
    bool IsAlive() const { return !done && !killed && HandleTable::Resolve(target); }
    /// A step is moved by its sequence, not by the frame.
    bool IsStep() const { return isStep; }
    double PassSeconds() const { return passSeconds; }
    double LastStepStart() const { return steps.empty() ? 0 : steps.back().start; }

    void AddStep(double start, std::shared_ptr<Playback> step);
    void Lengthen(double seconds) { passSeconds += seconds; }

    void Advance(double seconds) { Seek(elapsed + seconds); }
    void Complete();
    void Rewind();
    void Kill();

private:
    struct Step {
        double start;
        std::shared_ptr<Playback> playback;
    };

    bool IsEndless() const { return passes < 0 && passSeconds > 0; }
    /// Moves forward to `time`, counted from before the delay.
    void Seek(double time);
    void Show(double timeInPass);
    float Progress(float time) const;
    void RewindSteps();

    Handle target;
    double passSeconds;
    std::function<Tweens::Pose(bool)> begin;
    Tweens::Pose pose;
    std::vector<Step> steps;

    double elapsed = 0;
    int passesDone = 0;
    /// Lets `Seek` notice that a callback restarted the tween under it.
    int rewinds = 0;
    bool started = false;
    bool done = false;
    bool killed = false;
    bool isStep = false;
};
