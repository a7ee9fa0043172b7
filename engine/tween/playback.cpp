/*
 * Moves a tween to a given time and works out what to show and which callbacks are due. `Seek`
 * waits out the delay, starts the tween and goes through it pass by pass; `Show` poses the value
 * and seeks the steps, which do the same on their own clocks. A callback may kill or rewind the
 * tween in the middle of this, so the loops check for that before they go on.
 */
#include "engine/tween/playback.hpp"

#include <algorithm>
#include <utility>

namespace {

/// Seconds. Frame times are rounded, and 18 sixtieths must still finish a tween of 0.3 s.
constexpr double TimeTolerance = 1e-5;

} // namespace

void Playback::Notice::Send() const
{
    if (callback && HandleTable::Resolve(owner))
        callback();
}

Playback::Playback(const Tracked& target, float seconds, std::function<Tweens::Pose(bool)> begin)
    : target(target.Identity()), passSeconds(std::max(0.0f, seconds)), begin(std::move(begin))
{}

void Playback::AddStep(double start, std::shared_ptr<Playback> step)
{
    if (!step)
        return;
    step->isStep = true;
    step->passes = std::max(step->passes, 1);
    // A step at 1 with a delay of 0.5 and two passes of 0.25 ends at 2. Changing its delay or
    // passes later does not lengthen the sequence.
    passSeconds = std::max(passSeconds, start + step->delay + step->passSeconds * step->passes);
    steps.push_back({start, std::move(step)});
}

void Playback::Complete()
{
    if (passes < 0)
        passes = passesDone + 1;
    Seek(delay + passSeconds * std::max(passes, 1));
}

void Playback::Rewind()
{
    ++rewinds;
    elapsed = 0;
    passesDone = 0;
    done = false;
    // Needs `done` cleared first, or `IsAlive` would be false. `begin` is spent by now, so a rerun
    // keeps the start value first read.
    if (std::exchange(started, false) && pose && IsAlive())
        pose(0);
    RewindSteps();
}

void Playback::Kill()
{
    killed = true;
    for (const Step& step : steps)
        step.playback->Kill();
}

void Playback::Seek(double time)
{
    elapsed = time;
    if (!IsAlive() || time + TimeTolerance < delay)
        return;

    const auto undisturbed = [this, before = rewinds] { return IsAlive() && rewinds == before; };
    if (begin)
        pose = std::exchange(begin, nullptr)(relative);
    if (!std::exchange(started, true))
        onStart.Send();

    // One long frame may span several passes: without a delay, time 1.2 ends two passes of 0.5 and
    // shows the third at 0.2.
    while (undisturbed()) {
        const double timeInPass = time - delay - passesDone * passSeconds;
        if (timeInPass + TimeTolerance < passSeconds) {
            Show(timeInPass);
            return;
        }
        Show(passSeconds);
        if (!undisturbed())
            return;
        ++passesDone;
        done = !IsEndless() && passesDone >= passes;
        // Copied because `onPassDone` may rewind the sequence that this step belongs to, which
        // clears `done`.
        const bool wasLastPass = done;
        onPassDone.Send();
        if (wasLastPass) {
            onDone.Send();
            return;
        }
        RewindSteps();
    }
}

void Playback::Show(double timeInPass)
{
    if (pose)
        pose(Progress(passSeconds > 0 ? static_cast<float>(timeInPass / passSeconds) : 1));

    // By index: a step's callback may add steps.
    const int rewindsBefore = rewinds;
    for (std::size_t i = 0; i < steps.size() && rewinds == rewindsBefore; ++i)
        steps[i].playback->Seek(timeInPass - steps[i].start);
}

float Playback::Progress(float time) const
{
    if (loopType == LoopType::Yoyo && passesDone % 2 == 1)
        time = 1 - time;
    const float progress = curve ? curve->Evaluate(time) : Evaluate(ease, time);
    return loopType == LoopType::Incremental ? static_cast<float>(passesDone) + progress : progress;
}

void Playback::RewindSteps()
{
    // Backwards, so that where steps animate the same value, the one added first writes last and
    // its start value stands.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        step->playback->Rewind();
}
