/*
 * Plays an AnimationSet without a per-frame update: calls that read or change what is playing
 * first go through CatchUp. That binds the shown model, lets the parameters pick a state, then
 * moves loops, fade and overlay weights on by the time since the last call. Pose layers the
 * previous state, the current one and the overlays, in that order, and hands the offsets to
 * PoseParts.
 */
#include "engine/render/animator.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/animation_set.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"

namespace {

bool IsCalledFor(const AnimationSet::State& state, const Animator& animator)
{
    return std::ranges::all_of(
        state.tests, [&](const AnimationSet::Test& test) { return test.Passes(animator.GetFloat(test.parameter)); });
}

float LoopsPerSecond(const AnimationSet::State& state, const Animator& animator)
{
    const auto& pace = state.pace;
    // With natural 4, least 0.5 and most 2, a parameter of 6 gives a factor of 1.5, and one of 12
    // gives 2.
    const float factor =
        pace ? std::clamp(animator.GetFloat(pace->parameter) / pace->natural, pace->least, pace->most) : 1;
    return factor / state.seconds;
}

} // namespace

void Animator::Wake()
{
    renderer = Owner().Get<MeshRenderer>();
    if (renderer)
        renderer->animator = this;
    time = Time::Now();
}

void Animator::SetFloat(std::string_view name, float value)
{
    // CatchUp leaves `parameters` alone, so this iterator still holds after it.
    const auto known = std::ranges::find(parameters, name, &Parameter::name);
    if (known != parameters.end() && known->value == value)
        return;
    // The time gone by belongs to the old values. The new ones are acted on later, when all of them are in.
    if (time != Time::Now())
        CatchUp();
    if (known == parameters.end())
        parameters.push_back({std::string(name), value});
    else
        known->value = value;
}

float Animator::GetFloat(std::string_view name) const
{
    const auto known = std::ranges::find(parameters, name, &Parameter::name);
    return known == parameters.end() ? 0 : known->value;
}

void Animator::CrossFade(std::string_view state, float normalizedDuration)
{
    if (!CatchUp())
        return;
    // The share is of the current state's loop before any pace: 0.25 of a 2-second state fades for
    // 0.5 seconds. wantedState is not touched, which is what lets the new state hold.
    const auto found = std::ranges::find(set->states, state, &AnimationSet::State::name);
    if (found == set->states.end())
        Log::Warning("The model '{}' has no animation state '{}'", model->Name(), state);
    else
        Enter(static_cast<int>(found - set->states.begin()), normalizedDuration * set->states[current.state].seconds);
}

std::string_view Animator::CurrentState()
{
    return CatchUp() ? std::string_view(set->states[current.state].name) : std::string_view();
}

float Animator::NormalizedTime()
{
    CatchUp();
    return static_cast<float>(current.loops);
}

void Animator::SetNormalizedTime(float loops)
{
    CatchUp();
    current.loops = loops;
}

void Animator::SetSpeed(float value)
{
    CatchUp();
    speed = value;
}

void Animator::Pose(std::span<Mat4> partMatrices)
{
    auto& offsets = PerRun<std::vector<PartOffset>>();
    offsets.assign(partMatrices.size(), {});
    if (CatchUp()) {
        // While fading, the previous state is laid down in full and the current one over it: with
        // 0.05 of 0.2 seconds left, its weight is 0.75. The test also avoids dividing by a
        // fadeLength of 0.
        const bool fading = fadeLeft > 0;
        if (fading)
            set->states[previous.state].Blend(*model, previous.loops, 1, false, offsets);
        set->states[current.state].Blend(*model, current.loops, fading ? 1 - fadeLeft / fadeLength : 1, false, offsets);
        // Overlays take their loops from game time itself, so they need no track, and `speed` does
        // not change their rhythm.
        for (std::size_t i = 0; i < overlayWeights.size(); ++i) {
            const AnimationSet::State& overlay = set->overlays[i];
            if (overlayWeights[i] > 0)
                overlay.Blend(*model, time / overlay.seconds, overlayWeights[i], true, offsets);
        }
    }
    if (model)
        PoseParts(*model, offsets, partMatrices);
}

/// False when there is nothing to play.
bool Animator::CatchUp()
{
    // The state indices belong to the old model's set, so a swapped model is bound before anything
    // below uses them.
    if (const Model* shown = renderer ? renderer->model : nullptr; shown != model)
        Bind(shown);
    if (set) {
        FollowParameters();
        Advance();
    }
    // Has to come last, since Advance measures from the old value.
    time = Time::Now();
    return set != nullptr;
}

void Animator::Bind(const Model* shown)
{
    model = shown;
    set = model ? model->Animation() : nullptr;
    // With -1, the first state that the parameters pick starts without a fade.
    wantedState = -1;
    current = {0, 0};
    fadeLeft = 0;
    overlayWeights.assign(set ? set->overlays.size() : 0, 0);
}

void Animator::FollowParameters()
{
    const auto wanted = std::ranges::find_if(set->states, [this](auto& state) { return IsCalledFor(state, *this); });
    const int index = static_cast<int>(wanted - set->states.begin());
    // Acts only when the wanted state changes. When no state fits, the current one plays on.
    if (wanted == set->states.end() || index == wantedState)
        return;
    if (index != current.state)
        Enter(index, wantedState < 0 ? 0 : wanted->fade);
    wantedState = index;
}

void Animator::Enter(int state, float fadeSeconds)
{
    previous = current;
    current = {state, 0};
    fadeLength = fadeLeft = fadeSeconds;
}

void Animator::Advance()
{
    // A disabled animator stands still, but its parameters can still switch states.
    const float seconds = IsEnabled() ? static_cast<float>(Time::Now() - time) * speed : 0;
    current.loops += seconds * LoopsPerSecond(set->states[current.state], *this);
    if (fadeLeft > 0) {
        previous.loops += seconds * LoopsPerSecond(set->states[previous.state], *this);
        fadeLeft -= seconds;
    }
    for (std::size_t i = 0; i < overlayWeights.size(); ++i) {
        const AnimationSet::State& overlay = set->overlays[i];
        // With a fade of 0.2 seconds, 0.05 seconds move the weight by 0.25. Without a fade it
        // switches in one step.
        const float step = overlay.fade > 0 ? seconds / overlay.fade : 1;
        overlayWeights[i] = MoveTowards(overlayWeights[i], IsCalledFor(overlay, *this) ? 1 : 0, step);
    }
}
