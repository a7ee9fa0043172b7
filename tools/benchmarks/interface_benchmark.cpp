/*
 * Measures the interface's cost per frame on a scene with a fixed number of world labels and a
 * varying number of cards. Both benchmarks build the same Application: one times whole engine
 * updates, the other only the painter. The benchmark argument, 16 or 140, is the number of cards.
 */
#include "engine/engine.hpp"
#include "engine/platform/scripted_host.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/painter.hpp"
#include "engine/ui/text.hpp"

#include <benchmark/benchmark.h>

namespace {

void AddCaption(Object& parent)
{
    auto& caption = RectTransform::Create("Caption", parent).Fill().Owner().Add<Text>();
    caption.text = "Golden Lion";
    caption.look.outlineWidth = 0.11f;
}

/// 500 labels along a road, and a grid of this many cards on the screen.
Application LabelsAndCards(std::int64_t cards)
{
    // The count is captured by value because the engine calls this after LabelsAndCards has
    // returned.
    const auto build = [cards] {
        Object::Create("Camera").Add<Camera>();
        Object::Create("Events").Add<EventSystem>();
        for (int i = 0; i < 500; ++i) {
            Canvas& label = Canvas::CreateInWorld("Label", nullptr, {300, 80});
            label.facesCamera = true;
            // Rows of five, 4 apart, each label one unit farther on: label 7 stands at x 0, z 7.
            label.Owner().SetPosition({i % 5 * 4 - 8, 1, i});
            AddCaption(label.Owner());
        }
        Object& grid = RectTransform::Create("Grid", Canvas::CreateOnScreen("Screen").Owner()).Fill().Owner();
        grid.Add<GridLayout>();
        for (int i = 0; i < cards; ++i) {
            Object& card = RectTransform::Create("Card", grid).Owner();
            card.Add<Button>();
            card.Add<Image>().sprite = Sprite("slot");
            AddCaption(card);
        }
    };
    return {.buildScene = build};
}

void IdleInterfaceFrame(benchmark::State& state)
{
    ScriptedHost host;
    Engine engine(host);
    engine.Start(LabelsAndCards(state.range()));
    for (auto _ : state)
        engine.Update(1.0 / 60);
}

/// The processor's share of drawing, up to the finished list of triangles.
void PaintInterface(benchmark::State& state)
{
    ScriptedHost host;
    Engine engine(host);
    engine.Start(LabelsAndCards(state.range()));
    // One update of no length comes before the loop, so the first frame's work is not timed as
    // painting.
    engine.Update(0);
    Atlas atlas;
    Painter painter(atlas);
    for (auto _ : state)
        painter.PaintFrame();
}

BENCHMARK(IdleInterfaceFrame)->Arg(16)->Arg(140)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintInterface)->Arg(16)->Arg(140)->Unit(benchmark::kMicrosecond);

} // namespace
