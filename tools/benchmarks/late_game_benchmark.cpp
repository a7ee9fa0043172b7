/*
 * Measures the game on a late save: frame cost, growth over hours of play, and launch time. Frames
 * and FourHours run the game inside this process through LateGame and its GameDriver. Launch uses
 * LateGame only to write a save, then starts the game's executable as a child process on a virtual
 * display. Results leave through the benchmark state, as manual times and counters.
 */
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/main_loop.hpp"
#include "engine/platform/system.hpp"
#include "scene/layout.hpp"
#include "tools/autoplay/autoplayer.hpp"
#include "tools/driver/child_process.hpp"
#include "tools/driver/game_driver.hpp"
#include "tools/driver/inspection.hpp"
#include "tools/driver/late_game.hpp"
#include "tools/driver/temporary_folder.hpp"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <csignal>

namespace {

/// The shipped game on a late save in a real file, with its log silenced.
class LateGame {
public:
    explicit LateGame(const std::filesystem::path& saveFolder, double frameSeconds = 1.0 / 60)
    {
        // Silenced before the driver exists, so that starting the game and advancing it are quiet
        // too.
        Log::Redirect([](Log::Level, std::string_view) {});
        driver.emplace(
            DriverOptions{.saveFolder = saveFolder, .frameSeconds = frameSeconds, .clock = System::UtcNow()});
        AdvanceToLateGame(*driver);
    }

    ~LateGame()
    {
        // The driver goes first, while the log is still redirected; left to the member's own
        // destruction, it would shut down after the log was restored.
        driver.reset();
        Log::Redirect({});
    }

    GameDriver& Driver() { return *driver; }

private:
    // Optional so that the constructor and destructor bodies decide when the game starts and ends,
    // relative to the log's redirection.
    std::optional<GameDriver> driver;
};

/// Of these places, and of the ways to look from each, leaves the player at the one with most to draw.
void GoToBusiestView(GameDriver& game, const std::vector<Vec3>& places)
{
    constexpr int Turns = 8;
    constexpr Vec2 EighthOfATurn{225, 0};
    int most = 0;
    Vec3 busiestPlace;
    int busiestTurn = 0;
    for (const Vec3& place : places) {
        game.Teleport(place);
        for (int turn = 0; turn < Turns; ++turn) {
            game.Screenshot();
            // Taking the report after each screenshot ties the triangles to this view. Only a
            // higher count replaces the best, so the first of equals stays.
            if (const int triangles = game.TakeReport().triangles; triangles > most) {
                most = triangles;
                busiestPlace = place;
                busiestTurn = turn;
            }
            game.Drag(EighthOfATurn);
        }
    }
    game.Teleport(busiestPlace);
    // The eight drags at each place add up to a full circle, so the heading is again the one the
    // search began with. A busiestTurn of 3 is then one drag of 675 pixels, three eighths of a
    // turn.
    game.Drag(EighthOfATurn * static_cast<float>(busiestTurn));
}

std::vector<Vec3> AroundHome()
{
    std::vector<Vec3> places;
    for (const char* name : {"Start", "Pen", "Plaza", "MubbleBase"})
        places.push_back(WorldLayout::Get().PlaceNamed(name).position);
    return places;
}

std::vector<Vec3> InEveryZone()
{
    std::vector<Vec3> places;
    // Takes only the camp's z and stands at x 0, not at the camp itself.
    for (const WorldLayout::Zone& zone : WorldLayout::Get().zones)
        places.emplace_back(0, 0, zone.camp.z);
    return places;
}

std::vector<Vec3> PositionsOf(std::string_view className)
{
    std::vector<Vec3> positions;
    for (const Object* object : ObjectsWithComponent(className))
        positions.push_back(object->Position());
    return positions;
}

/// Shows that the late game is what it should be: the pen full, and the rivals and the waves under way.
void CountWhatRuns(benchmark::State& state, const std::vector<Vec3>& botsBefore)
{
    const std::vector<Vec3> botsAfter = PositionsOf("BotBrain");
    int moved = 0;
    // Bots are matched by their index in the two lists, so the count means something only while
    // the order holds. The shorter list sets the limit in case their number changed.
    for (std::size_t bot = 0; bot < std::min(botsBefore.size(), botsAfter.size()); ++bot)
        moved += Distance(botsBefore[bot], botsAfter[bot]) > 1;
    state.counters["bots that moved"] = moved;
    state.counters["waves"] = static_cast<double>(ObjectsWithComponent("FloodraWave").size());
    state.counters["pets placed"] = static_cast<double>(ObjectsWithComponent("PetActor").size());
}

void Frames(benchmark::State& state, std::vector<Vec3> (*places)())
{
    const TemporaryFolder folder;
    LateGame late(folder.Path());
    GameDriver& game = late.Driver();
    game.Wait(60);
    GoToBusiestView(game, places());

    for ([[maybe_unused]] auto iteration : state) {
        // Discards what the warm-up and the search for a view have recorded, so that the next
        // report covers the drawn stretch alone.
        game.TakeReport();
        game.SetDrawEveryFrame(true);
        game.Wait(5);
        const FrameReport drawn = game.TakeReport();
        game.SetDrawEveryFrame(false);
        // Taken just before the long undrawn stretch, so the bots have 120 seconds in which to
        // move.
        const std::vector<Vec3> botsBefore = PositionsOf("BotBrain");
        game.Wait(120);
        const FrameReport undrawn = game.TakeReport();
        CountWhatRuns(state, botsBefore);

        // The means are in milliseconds and the benchmark wants seconds: 4 ms of update and 6 ms
        // of drawing give 0.01.
        state.SetIterationTime((drawn.updateMsMean + drawn.drawMsMean) / 1000);
        // The update counters come from the undrawn stretch: at 60 frames a second its 120 seconds
        // hold 7,200 frames, so the p99 rests on about 72 slow ones instead of 3.
        state.counters["update ms"] = undrawn.updateMsMean;
        state.counters["update ms p99"] = undrawn.updateMsP99;
        state.counters["draw calls"] = drawn.drawCalls;
        state.counters["triangles"] = drawn.triangles;
    }
}

void Launch(benchmark::State& state)
{
    const TemporaryFolder home;
    {
        // Written, then closed: each launch starts the real game on it.
        const LateGame save(home.Path() / "mubble-heist");
    }
    const VirtualDisplay display;
    double mostMegabytes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        // XDG_DATA_HOME leads the child to the save written above. The bare XDG_RUNTIME_DIR unsets
        // that variable, in which Wayland clients look for their socket, so the window goes to the
        // virtual X display.
        ChildProcess game({System::ExecutableFolder() / "mubble-heist"},
                          {display.Variable(), "XDG_DATA_HOME=" + home.Path().string(), "XDG_RUNTIME_DIR"});
        // False when the game ends or stays silent for a minute; its output then becomes the error
        // message.
        if (!game.ReadUntil(FirstFrameLine)) {
            state.SkipWithError(game.Output().c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

        // Let it play until it has been silent for three seconds.
        game.ReadUntil("a line that never comes", 3000);
        // Read before the signal, while the process still exists; the counter keeps the highest of
        // all launches.
        mostMegabytes = std::max(mostMegabytes, ResidentMegabytes(std::to_string(game.Id())));
        game.Signal(SIGTERM);
        // Waits for the exit, so that two launches never overlap on the same save.
        game.Finish();
    }
    state.counters["resident MB"] = mostMegabytes;
}

struct Footprint {
    double objects = 0;
    double residentMb = 0;
    // Counts only allocations still in use, whereas resident memory also includes freed pages the
    // allocator holds on to. Comparing the two helps tell retained objects from fragmentation.
    double heapMb = 0;

    /// The driver's own record of frame times is let go first: it is no part of the game.
    static Footprint Of(GameDriver& game)
    {
        game.TakeReport();
        return {static_cast<double>(Scene::ObjectCount()), ResidentMegabytes(),
                static_cast<double>(mallinfo2().uordblks) / (1 << 20)};
    }
};

double GrowthPercent(double from, double to)
{
    // From 200 to 210 is 5 percent; a start of zero gives 0 instead of a division by zero.
    return from > 0 ? 100 * (to - from) / from : 0;
}

/// The scripted player goes on from the late save, while the bots and the waves run, and what the game holds after
/// the first hour is set against what it holds after the fourth.
void FourHours(benchmark::State& state)
{
    constexpr double Hour = 3600;
    const TemporaryFolder folder;
    // Frames of 1/20 s make an hour 72,000 updates, a third of what 1/60 s would need.
    LateGame late(folder.Path(), 1.0 / 20);
    Autoplayer player(late.Driver());
    for ([[maybe_unused]] auto iteration : state) {
        player.PlayFor(Hour);
        const Footprint first = Footprint::Of(late.Driver());
        // Three hours on top of the first, in the same game, so the second footprint falls at the
        // end of the fourth.
        player.PlayFor(3 * Hour);
        const Footprint fourth = Footprint::Of(late.Driver());
        state.counters["objects"] = fourth.objects;
        state.counters["objects growth %"] = GrowthPercent(first.objects, fourth.objects);
        state.counters["resident MB"] = fourth.residentMb;
        state.counters["resident growth %"] = GrowthPercent(first.residentMb, fourth.residentMb);
        state.counters["heap MB"] = fourth.heapMb;
        state.counters["heap growth %"] = GrowthPercent(first.heapMb, fourth.heapMb);
    }
}

BENCHMARK_CAPTURE(Frames, , AroundHome)
    ->Name("Late game, a whole frame at home")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, , InEveryZone)
    ->Name("Late game, a whole frame in the busiest zone")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// No manual time here: the time reported is what simulating the four hours took, and the findings
// are in the counters.
BENCHMARK(FourHours)
    ->Name("Late game, the first hour of play against the fourth")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(Launch)
    ->Name("Late game, launch to first frame in a real window")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
