/*
 * Runs one game from construction to destruction and fixes the order of work within a frame. Start
 * runs the hooks around the scene load; Update takes in host events, advances the clocks, then
 * runs components, tweens and routines; Draw only renders. Start and Update finish through
 * EndFrame, which frees what was doomed or ended and closes the preference span they opened.
 */
#include "engine/engine.hpp"

#include "engine/core/gizmos.hpp"
#include "engine/core/guard.hpp"
#include "engine/core/log.hpp"
#include "engine/core/number_text.hpp"
#include "engine/core/per_run.hpp"
#include "engine/core/random.hpp"
#include "engine/core/routine_runner.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/trigger_contacts.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/platform/session.hpp"
#include "engine/render/rendering.hpp"
#include "engine/tween/tween_runner.hpp"
#include "engine/ui/interface.hpp"

#include <stdexcept>

namespace {

void RunHooks(const Application::Hooks& hooks)
{
    for (const auto& hook : hooks)
        hook();
}

void EndFrame()
{
    // Finishing a component stops its routines, so this comes before ended routines are dropped,
    // and their frames go in the same frame.
    Scheduler::Get().DestroyDoomed();
    RoutineRunner::Get().DropEnded();
    PreferenceSpan::Close();
}

} // namespace

Engine::Engine(Host& host) : host(host)
{
    // Tested before EndRun, so a refused second engine leaves the running one's state alone.
    if (Session::Get().host)
        throw std::logic_error("an engine is already running");
    // Code that ran without an engine may have made PerRun objects.
    EndRun();
    Session::Get().host = &host;
    Scheduler::Get().drawsGizmos = host.Facts().isEditor;
    Time::Reset();
    Random::Seed(host.RandomSeed());
    NumberText::SetLocalSeparator(host.Facts().decimalSeparator);
}

Engine::~Engine()
{
    // Start does not reach its own reset when it throws.
    SetStartingUp(false);
    PreferenceSpan::Open();
    if (!startFailed)
        Scheduler::Get().SendQuit();
    Scheduler::Get().DestroyEverything();
    if (!startFailed) {
        Preferences::Flush();
        EndFrame();
    }
    EndRun();
    Session::Get() = {};
    NumberText::SetLocalSeparator('.');
    Log::Flush();
}

void Engine::Start(const Application& application)
{
    Session::Get().identifier = application.identifier;
    // Assumed failed until the last step, so an exception from any stage leaves it set and the
    // destructor skips the quit notice and the flush.
    startFailed = true;
    SetStartingUp(true);
    PreferenceSpan::Open();

    RunHooks(application.atRegistration);
    RunHooks(application.beforeScene);
    Scene::Load(application.buildScene ? application.buildScene : [] {});
    RunHooks(application.afterScene);
    Scheduler::Get().BeginNewcomers();

    SetStartingUp(false);
    startFailed = false;
    EndFrame();
}

void Engine::Update(double realSeconds, double maxGameSeconds)
{
    Scheduler& scheduler = Scheduler::Get();
    PreferenceSpan::Open();

    events.input.clear();
    events.notices.clear();
    host.Poll(events);
    for (const AppNotice notice : events.notices)
        Deliver(notice);
    Input::BeginFrame(events.input);
    // With 0.5 real seconds, a maximum of 0.1 and a scale of 2, game time advances by 0.2 and real
    // time by 0.5.
    Time::Advance(realSeconds, std::min(realSeconds, maxGameSeconds));
    Interface::BeginFrame();

    scheduler.BeginNewcomers();
    PerRun<TriggerContacts>().Update();
    scheduler.Tick();

    PerRun<TweenRunner>().Update();
    RoutineRunner::Get().ResumeDue();

    // Components enabled during Tick, by a tween or by a routine begin here, in time for this
    // frame's LateTick.
    scheduler.BeginNewcomers();
    scheduler.LateTick();
    Interface::EndFrame();

    scheduler.DrawImmediate();

    EndFrame();
}

void Engine::Draw()
{
    Gizmos::Clear();
    Scheduler::Get().DrawGizmos();
    Rendering::DrawWorld();
    Interface::Draw();
    Rendering::EndFrame();
}

void Engine::Deliver(AppNotice notice)
{
    switch (notice) {
    case AppNotice::FocusLost:
    case AppNotice::FocusGained:
        Session::Get().focused = notice == AppNotice::FocusGained;
        Scheduler::Get().SendFocus(Session::Get().focused);
        break;
    case AppNotice::Paused:
        Scheduler::Get().SendPause(true);
        Preferences::Flush();
        break;
    case AppNotice::Resumed: Scheduler::Get().SendPause(false); break;
    // Only recorded; the frame runs to its end, and the caller learns of it through
    // IsQuitRequested.
    case AppNotice::QuitRequested: quitRequested = true; break;
    }
}
