/*
 * Passes every call on a handle to the playback behind it, which the handle refers to only weakly.
 * Calls that change something go through `Apply`, which skips ended or empty handles and returns
 * another handle to the same animation, so that calls can be chained. The sequence calls work out
 * a start time and leave the rest to `Playback::AddStep`.
 */
#include "engine/tween/tween.hpp"

#include "engine/tween/playback.hpp"

Tween::Tween(const Tween& other)
{
    if (!HandleTable::IsInstantiating())
        playback = other.playback;
}

template <class Change>
Tween Tween::Apply(Change change) const
{
    // The lock also keeps the playback in existence until `change` returns, whatever callbacks do
    // meanwhile.
    if (const auto running = playback.lock(); running && running->IsAlive())
        change(*running);
    return *this;
}

Tween Tween::Eased(Ease ease) const
{
    return Apply([&](Playback& tween) {
        tween.ease = ease;
        // A curve takes precedence over an ease in `Playback::Progress`, so it has to go.
        tween.curve.reset();
    });
}

Tween Tween::Eased(Curve curve) const
{
    return Apply([&](Playback& tween) { tween.curve = std::move(curve); });
}

Tween Tween::Delayed(float seconds) const
{
    // Elapsed time is counted from before the delay, so changing the delay of a tween under way
    // shifts its position.
    return Apply([&](Playback& tween) { tween.delay = std::max(0.0f, seconds); });
}

Tween Tween::Looped(int passes, LoopType type) const
{
    return Apply([&](Playback& tween) {
        tween.passes = passes;
        tween.loopType = type;
    });
}

Tween Tween::Relative(bool relative) const
{
    // Handed to `begin` when the tween starts; setting it later changes nothing.
    return Apply([&](Playback& tween) { tween.relative = relative; });
}

Tween Tween::InRealTime(bool realTime) const
{
    return Apply([&](Playback& tween) { tween.realTime = realTime; });
}

Tween Tween::OnStart(const Tracked& owner, Callback callback) const
{
    return Apply([&](Playback& tween) { tween.onStart = {owner.Identity(), std::move(callback)}; });
}

Tween Tween::OnPassDone(const Tracked& owner, Callback callback) const
{
    return Apply([&](Playback& tween) { tween.onPassDone = {owner.Identity(), std::move(callback)}; });
}

Tween Tween::OnDone(const Tracked& owner, Callback callback) const
{
    return Apply([&](Playback& tween) { tween.onDone = {owner.Identity(), std::move(callback)}; });
}

Tween Tween::Then(const Tween& step) const
{
    // The sequence takes shared ownership of the step. An expired handle locks to null, which
    // `AddStep` ignores.
    return Apply([&](Playback& sequence) { sequence.AddStep(sequence.PassSeconds(), step.playback.lock()); });
}

Tween Tween::With(const Tween& step) const
{
    return Apply([&](Playback& sequence) { sequence.AddStep(sequence.LastStepStart(), step.playback.lock()); });
}

Tween Tween::At(float seconds, const Tween& step) const
{
    return Apply([&](Playback& sequence) { sequence.AddStep(std::max(0.0f, seconds), step.playback.lock()); });
}

Tween Tween::ThenWait(float seconds) const
{
    // Moves the end, where `Then` adds the next step: after a step of 1 s, a wait of 0.5 puts the
    // next one at 1.5.
    return Apply([&](Playback& sequence) { sequence.Lengthen(std::max(0.0f, seconds)); });
}

Tween Tween::ThenCall(const Tracked& owner, Callback callback) const
{
    // `After` is called inside `Apply` so that an ended sequence makes no tween; without a
    // sequence to join, it would run by itself and call back.
    return Apply([&](Playback&) { Then(Tweens::After(owner, 0, std::move(callback))); });
}

bool Tween::IsAlive() const
{
    const auto running = playback.lock();
    return running && running->IsAlive();
}

void Tween::Kill() const
{
    Apply([](Playback& tween) { tween.Kill(); });
}

void Tween::Complete() const
{
    Apply([](Playback& tween) { tween.Complete(); });
}

void Tween::Pause() const
{
    // The runner looks at this flag but `Playback::Seek` does not, so a paused step still moves
    // with its sequence.
    Apply([](Playback& tween) { tween.paused = true; });
}

void Tween::Resume() const
{
    Apply([](Playback& tween) { tween.paused = false; });
}

void Tween::Restart() const
{
    Apply([](Playback& tween) {
        tween.paused = false;
        tween.Rewind();
    });
}

Until Tween::operator co_await() const
{
    // The condition holds its own handle, so the awaited one may go away. That handle is weak and
    // does not prolong the tween.
    return Until([tween = *this] { return !tween.IsAlive(); });
}
