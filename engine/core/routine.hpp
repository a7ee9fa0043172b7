#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

struct RunningRoutine;

/// A timed sequence: a coroutine that does nothing until a component starts it or another routine awaits it. It can
/// await Seconds, RealSeconds, NextFrame, Until, a tween or another Routine. Take arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const noexcept;
    void await_resume() const;

private:
    friend class RoutineRunner;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Names a started routine. It does not own it, and an instantiated copy comes out empty.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(const RoutineHandle& other);
    RoutineHandle& operator=(const RoutineHandle&) = default;
    ~RoutineHandle() = default;

    bool IsRunning() const;
    /// Does nothing when the routine has ended. One that stops itself runs on to its next wait.
    void Stop();

private:
    friend class RoutineRunner;

    std::uint64_t id = 0;
};

/// Waits for game time, and at least until the next frame.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(double seconds) : seconds(seconds) {}
    void await_suspend(Routine::Frame waiter) const;

private:
    double seconds;
};

/// Waits for real time, which a pause does not stop.
class RealSeconds : public std::suspend_always {
public:
    explicit RealSeconds(double seconds) : seconds(seconds) {}
    void await_suspend(Routine::Frame waiter) const;

private:
    double seconds;
};

class NextFrame : public RealSeconds {
public:
    NextFrame() : RealSeconds(0) {}
};

/// Waits until the condition holds; it is tested at once and then once a frame.
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition;
};
