/*
 * Sends waves in an endless loop of series and pauses, and can fill the lane beforehand with waves
 * that seem to be on their way already. Both paths draw a template from the unlocked ones and hand
 * it to Launch, which gives the wave its end line; from then on the wave moves and removes itself.
 * Both need the two points and at least one template, and check for them before they draw.
 */
#include "mubbles/waves/floodra_manager.hpp"

#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "mubbles/waves/floodra_wave.hpp"
#include "player/speed/speed_manager.hpp"

#include <span>

void FloodraManager::StartFloodraSystem()
{
    if (!waveLoop.IsRunning())
        waveLoop = StartRoutine(RunWaves());
}

void FloodraManager::StopFloodraSystem()
{
    waveLoop.Stop();
}

void FloodraManager::SpawnWave()
{
    if (waveTemplates.empty()) {
        Log::Warning("FloodraManager: No wave templates configured!");
        return;
    }
    if (!spawnPoint || !destroyPoint) {
        Log::Warning("FloodraManager: Missing spawn/destroy points!");
        return;
    }
    const Object* waveTemplate = DrawTemplate();
    if (waveTemplate && !Launch(*waveTemplate, spawnPoint->Position().z))
        Log::Warning("FloodraManager: Wave template {} has no FloodraWave component!", waveTemplate->Name());
}

void FloodraManager::PrespawnWavesOnPath()
{
    if (waveTemplates.empty() || !spawnPoint || !destroyPoint)
        return;

    constexpr float TimeStep = 0.1f;
    const float spawnZ = spawnPoint->Position().z;
    const float destroyZ = destroyPoint->Position().z;
    const float averageSpeed = GetAverageWaveSpeed();
    // A lane that runs the wrong way, or a speed of 0, would give no usable travel time.
    if (spawnZ <= destroyZ || averageSpeed <= 0)
        return;
    const float travelTime = (spawnZ - destroyZ) / averageSpeed;
    // Whole-number division: 3 and 4 make a series of 3.
    const int seriesLength = (minWavesInSeries + maxWavesInSeries) / 2;

    int sentInSeries = 0;
    bool pausing = false;
    float waitUntil = 0;
    for (float time = 0; time < travelTime; time += TimeStep) {
        // Coming out of a pause takes a step of its own.
        if (time < waitUntil || std::exchange(pausing, false))
            continue;

        if (const Object* waveTemplate = DrawTemplate()) {
            const auto* wave = waveTemplate->Get<FloodraWave>();
            // A wave sent at `time` has had the rest of the travel time to roll. On a lane of 100
            // metres at speed 5 that is 20 seconds in all, so one sent at 5 has covered 75 metres.
            // One that is faster than the average may be past the end already; it is not launched,
            // but still counts in its series.
            const float z = spawnZ - (travelTime - time) * (wave ? wave->MoveSpeed() : FloodraWave::DefaultSpeed);
            if (z > destroyZ)
                Launch(*waveTemplate, z);
        }

        pausing = ++sentInSeries >= seriesLength;
        if (pausing)
            sentInSeries = 0;
        waitUntil = time + (pausing ? Random::Range(minSeriesPause, maxSeriesPause)
                                    : Random::Range(minWaveInterval, maxWaveInterval));
    }
}

int FloodraManager::GetAvailableWaveCount() const
{
    const double points = SpeedManager::PointsOrStarting();
    // With the default thresholds, 19 points give two, 20 give three and 40 give four. The cap by
    // the list's size keeps DrawTemplate and GetAverageWaveSpeed within the list.
    const int unlocked = points < speedThresholdFor3rdWave ? 2 : points < speedThresholdFor4thWave ? 3 : 4;
    return std::min(unlocked, static_cast<int>(waveTemplates.size()));
}

float FloodraManager::GetAverageWaveSpeed() const
{
    float sum = 0;
    int waves = 0;
    for (const Object* waveTemplate : std::span(waveTemplates).first(GetAvailableWaveCount())) {
        if (const auto* wave = waveTemplate ? waveTemplate->Get<FloodraWave>() : nullptr) {
            sum += wave->MoveSpeed();
            ++waves;
        }
    }
    return waves > 0 ? sum / static_cast<float>(waves) : FloodraWave::DefaultSpeed;
}

void FloodraManager::Begin()
{
    if (prespawnWaves)
        PrespawnWavesOnPath();
    if (autoStart)
        StartFloodraSystem();
}

Routine FloodraManager::RunWaves()
{
    co_await Seconds(startDelay);
    for (;;) {
        co_await RunSeries();
        co_await Seconds(Random::Range(minSeriesPause, maxSeriesPause));
    }
}

Routine FloodraManager::RunSeries()
{
    // The upper bound for whole numbers is excluded, hence the + 1.
    const int count = Random::Range(minWavesInSeries, maxWavesInSeries + 1);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            co_await Seconds(Random::Range(minWaveInterval, maxWaveInterval));
        SpawnWave();
    }
}

const Object* FloodraManager::DrawTemplate() const
{
    return waveTemplates[Random::Range(0, GetAvailableWaveCount())];
}

bool FloodraManager::Launch(const Object& waveTemplate, float z) const
{
    auto* wave = Instantiate(waveTemplate, {spawnPoint->Position().x, 0, z}, Quat()).Get<FloodraWave>();
    if (wave)
        wave->Initialize(destroyPoint->Position().z);
    return wave != nullptr;
}
