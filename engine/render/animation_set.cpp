/*
 * Reads animation states from data and turns them into part matrices. A state's text becomes
 * Tests, an optional Pace and Moves; Blend sums the Moves' values for a part and mixes them into
 * the offsets, and PoseParts makes matrices of the finished offsets. Reading checks what later
 * arithmetic relies on, such as a loop length above 0.
 */
#include "engine/render/animation_set.hpp"

#include "engine/render/model.hpp"
#include "engine/render/model_shape.hpp"
#include "engine/render/words.hpp"

namespace {

using Move = AnimationSet::Move;
using Test = AnimationSet::Test;

// `speed > 2 & !grounded` gives an Above test with limit 2 and an IsClear test; a bare name stays
// IsSet. No limit is read after '!', so `!speed > 2` ends in the failure below.
std::vector<Test> ReadTests(Words words)
{
    std::vector<Test> tests;
    do {
        Test& test = tests.emplace_back();
        test.parameter = words.Next();
        if (test.parameter.starts_with('!')) {
            test.parameter.erase(0, 1);
            test.kind = Test::Kind::IsClear;
        } else if (words.Accept(">")) {
            test.kind = Test::Kind::Above;
            test.limit = words.Number();
        } else if (words.Accept("<")) {
            test.kind = Test::Kind::Below;
            test.limit = words.Number();
        }
    } while (words.Accept("&"));
    if (!words.AtEnd())
        words.Fail("tests are joined by '&'");
    return tests;
}

Move ReadMove(Words words)
{
    // The order must match PartOffset::Channel, since the index found is cast to it. TermNames and
    // Terms pair up by position in the same way.
    constexpr std::string_view Channels[] = {"pitch", "yaw", "roll", "x", "y", "z", "scale", "stretch"};
    constexpr std::string_view TermNames[] = {"hold", "swing", "hop", "spin", "phase", "rate"};
    constexpr float Move::*Terms[] = {&Move::hold, &Move::swing, &Move::hop, &Move::spin, &Move::phase, &Move::rate};

    Move move;
    move.part = words.Next();
    move.channel = static_cast<PartOffset::Channel>(words.OneOf(Channels));
    while (!words.AtEnd()) {
        const int term = words.OneOf(TermNames);
        move.*Terms[term] = words.Number();
    }
    return move;
}

AnimationSet::Pace ReadPace(const Data& data)
{
    const std::vector<Data> items = data.Items();
    if (items.size() != 4)
        data.Fail("must be [parameter, natural value, least pace, most pace]");
    AnimationSet::Pace pace{items[0].As<std::string>(), items[1].As<float>(), items[2].As<float>(),
                            items[3].As<float>()};
    // The animator divides by the natural value, and std::clamp needs its bounds in order.
    if (pace.natural <= 0 || pace.least > pace.most)
        data.Fail("the natural value must be above 0, and the least pace no more than the most");
    return pace;
}

} // namespace

bool AnimationSet::Test::Passes(float value) const
{
    switch (kind) {
    case Kind::IsSet: return value != 0;
    case Kind::IsClear: return value == 0;
    case Kind::Above: return value > limit;
    case Kind::Below: return value < limit;
    }
    return false;
}

float AnimationSet::Move::ValueAt(double loops) const
{
    // With rate 2 and phase 0.25, 1.5 loops make 3.25 cycles, so share is 0.25 and wave is 1. Over
    // a cycle swing goes once to either side, hop rises twice, and spin grows evenly and then
    // starts over.
    const double cycles = loops * rate + phase;
    const auto share = static_cast<float>(cycles - std::floor(cycles));
    const float wave = std::sin(2 * Pi * share);
    return hold + swing * wave + hop * std::abs(wave) + spin * share;
}

AnimationSet::State AnimationSet::State::Read(const Data& data)
{
    State state;
    data.ReadInto("name", state.name);
    data.ReadInto("seconds", state.seconds);
    data.ReadInto("fade", state.fade);
    if (state.seconds <= 0)
        data["seconds"].Fail("must be above 0");
    // Without `when` there are no tests, and such a state is always called for, so parameters
    // never pick the states listed after it.
    if (data.Has("when"))
        state.tests = ReadTests(Words(data["when"]));
    if (data.Has("pace"))
        state.pace = ReadPace(data["pace"]);
    if (data.Has("moves")) {
        for (const Data& line : data["moves"].Items())
            state.moves.push_back(ReadMove(Words(line)));
    }
    return state;
}

void AnimationSet::State::Blend(const Model& model, double loops, float weight, bool onlyOwnParts,
                                std::span<PartOffset> offsets) const
{
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        PartOffset target;
        bool moved = false;
        for (const Move& move : moves) {
            if (move.part == model.Parts()[i].name) {
                target.channels[move.channel] += move.ValueAt(loops);
                moved = true;
            }
        }
        if (!moved && onlyOwnParts)
            continue;
        // Channels that no move names are blended too, towards rest: at weight 0.25 an offset of
        // 0.4 becomes 0.3.
        for (int channel = 0; channel < PartOffset::ChannelCount; ++channel)
            offsets[i].channels[channel] = Lerp(offsets[i].channels[channel], target.channels[channel], weight);
    }
}

AnimationSet AnimationSet::Read(const Data& data)
{
    AnimationSet set{data.Get<std::vector<State>>("states"), data.Get("overlays", std::vector<State>())};
    // An animator begins in state 0, so there has to be one.
    if (set.states.empty())
        data["states"].Fail("must not be empty");
    return set;
}

void PoseParts(const Model& model, std::span<const PartOffset> offsets, std::span<Mat4> partMatrices)
{
    using enum PartOffset::Channel;
    for (std::size_t i = 0; i < partMatrices.size(); ++i) {
        const Model::Part& part = model.Parts()[i];
        const auto offset = offsets.empty() ? PartOffset().channels : offsets[i].channels;
        // A hidden part rests at scale 0, and a Scale offset of 1 brings it to full size. The
        // lower bound keeps a large negative offset from mirroring the part.
        const float scale = std::max(0.0f, (part.hidden ? 0 : 1) + offset[Scale]);
        const Mat4 own =
            AboutPivot(part.pivot, Vec3(offset[X], offset[Y], offset[Z]) * model.Scale(),
                       Euler(offset[Pitch], offset[Yaw], offset[Roll]), scale * Vec3(1, 1 + offset[Stretch], 1));
        // The parent's matrix must be finished by now, so parents have to come before their
        // children in Parts().
        partMatrices[i] = part.parent < 0 ? own : partMatrices[part.parent] * own;
    }
}
