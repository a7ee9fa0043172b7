#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/tween/ease.hpp"

#include <functional>
#include <memory>

class Playback;

/// What each further pass of a looping tween does.
enum class LoopType {
    Restart,     ///< Jumps back to the start.
    Yoyo,        ///< Runs the last pass backwards.
    Incremental, ///< Goes as far again from where the last pass ended.
};

/// A handle to an animation made by `Tweens`. The animation runs whether or not a handle is kept and whether or not
/// its target is active; it ends when it is done, is killed, or its target is destroyed. On an ended or empty handle
/// every call does nothing, so there is never a need to test first. Instantiating a template empties its handles.
///
///     closing.Kill();
///     closing = Tweens::Scale(*window, 0, 0.2f).Eased(Ease::InBack).OnDone(*this, [this] { Hide(); });
///     co_await closing;
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Playback> playback) : playback(std::move(playback)) {}
    Tween(const Tween& other);
    Tween& operator=(const Tween&) = default;
    ~Tween() = default;

    /// The default is `Ease::OutQuad`.
    Tween Eased(Ease ease) const;
    Tween Eased(Curve curve) const;
    /// Waits before the first pass. The start value is read when the wait ends.
    Tween Delayed(float seconds) const;
    /// `passes` counts every pass, so there and back is 2; or `Tween::Forever`.
    Tween Looped(int passes, LoopType type = LoopType::Restart) const;
    /// Takes the end value as an offset from the start value.
    Tween Relative(bool relative = true) const;
    /// Ignores the time scale, and so goes on while the game is paused.
    Tween InRealTime(bool realTime = true) const;

    /// A tween has one callback of each kind, which is dropped if `owner` is destroyed first.
    Tween OnStart(const Tracked& owner, Callback callback) const;
    Tween OnPassDone(const Tracked& owner, Callback callback) const;
    /// Not called for a tween that is killed.
    Tween OnDone(const Tracked& owner, Callback callback) const;

    /// For a `Tweens::Sequence`: adds a step after all others. The step then runs on the sequence's clock.
    Tween Then(const Tween& step) const;
    /// Adds a step that starts together with the step added last.
    Tween With(const Tween& step) const;
    /// Adds a step that starts `seconds` into the sequence.
    Tween At(float seconds, const Tween& step) const;
    Tween ThenWait(float seconds) const;
    Tween ThenCall(const Tracked& owner, Callback callback) const;

    /// True until the tween ends, also while it is delayed or paused.
    bool IsAlive() const;
    explicit operator bool() const { return IsAlive(); }

    /// Stops, leaving the value where it is.
    void Kill() const;
    /// Jumps to the end and makes the callbacks still due. An endless tween ends with its present pass.
    void Complete() const;
    void Pause() const;
    void Resume() const;
    /// Goes back to the start value and plays again, delay included.
    void Restart() const;

    /// Resumes the routine when the tween has ended, in whatever way.
    Until operator co_await() const;

private:
    template <class Change>
    Tween Apply(Change change) const;

    std::weak_ptr<Playback> playback;
};
