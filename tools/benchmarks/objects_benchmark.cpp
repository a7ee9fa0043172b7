/*
 * Compares the frame cost of 20,000 objects whose component moves them on each tick with that of
 * 20,000 whose component overrides nothing. One template builds and times both, so the difference
 * is the behaviour.
 */
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/engine.hpp"
#include "engine/platform/scripted_host.hpp"

#include <benchmark/benchmark.h>

namespace {

class Drifter final : public Component {
    void Tick() override { Owner().SetPosition(Owner().Position() + WorldForward * Time::Delta()); }
};

class Idler final : public Component {};

template <typename Behaviour>
void FrameOf20000(benchmark::State& state)
{
    constexpr int Count = 20000;
    ScriptedHost host;
    Engine engine(host);
    engine.Start({.buildScene = [] {
        for (int i = 0; i < Count; ++i)
            Object::Create("Thing").Add<Behaviour>();
    }});
    // Keeps the first frame's work out of the timing; with no time passing, nothing drifts.
    engine.Update(0);
    for ([[maybe_unused]] auto iteration : state)
        engine.Update(1.0 / 60);
    // Inverting the rate gives time per object: a frame of 200 µs shows as 10 ns.
    state.counters["per object"] = {
        Count, benchmark::Counter::Flags(benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert)};
}

BENCHMARK(FrameOf20000<Drifter>)->Name("20,000 moving objects")->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOf20000<Idler>)->Name("20,000 idle objects")->Unit(benchmark::kMicrosecond);

} // namespace
