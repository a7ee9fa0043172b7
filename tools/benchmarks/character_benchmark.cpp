#include "engine/core/object.hpp"
#include "engine/engine.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/platform/scripted_host.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr float FrameSeconds = 1.0f / 60;
constexpr int Lanes = 6;

Collider& AddBox(Vec3 position, Vec3 size)
{
    Object& object = Object::Create("Box");
    object.SetPosition(position);
    object.SetLocalScale(size);
    return object.Add<BoxCollider>();
}

/// A world-sized floor with a wall beside each lane, 1,000 props between the lanes and 20 triggers.
void BuildWorld()
{
    AddBox({0, -0.5f, 900}, {400, 1, 2400});
    for (float lane = 0; lane < Lanes; ++lane)
        AddBox({lane * 20 + 1, 2, 900}, {1, 4, 2400});
    for (int i = 0; i < 1000; ++i)
        AddBox({i % Lanes * 20 + 10, 1, i * 2}, Vec3(2));
    for (int i = 0; i < 20; ++i)
        AddBox({0, 1, i * 100}, {400, 2, 1}).isTrigger = true;
}

/// A whole frame in which six characters run at 30 m/s, two moves each. `sideways` m/s presses them into the walls.
void SixCharactersRun(benchmark::State& state, float sideways)
{
    ScriptedHost host;
    Engine engine(host);
    engine.Start({.buildScene = BuildWorld});
    std::vector<CharacterController*> characters;
    for (int lane = 0; lane < Lanes; ++lane) {
        characters.push_back(&Object::Create("Character").Add<CharacterController>());
        characters.back()->Owner().SetPosition({lane * 20 - 2, 1, 0});
    }

    for (auto _ : state) {
        for (CharacterController* character : characters) {
            if (const Vec3 place = character->Owner().Position(); place.z > 2000)
                character->Owner().SetPosition({place.x, place.y, 0});
            character->Move(Vec3(sideways, 0, 30) * FrameSeconds);
            character->Move(Vec3(0, -2, 0) * FrameSeconds);
        }
        engine.Update(FrameSeconds);
    }
}

/// A whole frame in which one character stands among this many solid boxes and triggers, none of which moves.
void IdleColliders(benchmark::State& state, int solids, int triggers)
{
    ScriptedHost host;
    Engine engine(host);
    engine.Start({.buildScene = [=] {
        Object::Create("Character").Add<CharacterController>();
        for (int i = 0; i < solids + triggers; ++i)
            AddBox({5 + i % 100 * 3, 1, i / 100 * 3}, Vec3(2)).isTrigger = i < triggers;
    }});
    engine.Update(FrameSeconds);
    for (auto _ : state)
        engine.Update(FrameSeconds);
}

BENCHMARK_CAPTURE(IdleColliders, None, 0, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IdleColliders, 20000Solids, 20000, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IdleColliders, 200Triggers, 0, 200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SixCharactersRun, InTheOpen, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SixCharactersRun, AlongWalls, 5)->Unit(benchmark::kMicrosecond);

} // namespace
