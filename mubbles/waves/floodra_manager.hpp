#pragma once

#include "engine/core/object.hpp"

/// Sends waves down the lane in random series. Times are seconds of game time.
class FloodraManager : public Component {
public:
    /// The spawn point lies at the higher Z. Of the destroy point only Z counts.
    Ref<Object> spawnPoint;
    Ref<Object> destroyPoint;
    /// Each carries a FloodraWave. The first two are there from the start; speed points unlock the others.
    std::vector<Ref<Object>> waveTemplates;
    int speedThresholdFor3rdWave = 20;
    int speedThresholdFor4thWave = 40;

    int minWavesInSeries = 3;
    int maxWavesInSeries = 4;
    float minWaveInterval = 0.5f;
    float maxWaveInterval = 1;
    float minSeriesPause = 4;
    float maxSeriesPause = 8;

    bool autoStart = true;
    float startDelay = 3;
    bool prespawnWaves = true;

    void StartFloodraSystem();
    /// Waves that are under way roll on.
    void StopFloodraSystem();
    void SpawnWave();
    /// Fills the lane as if waves had been coming for as long as one takes to cross it.
    void PrespawnWavesOnPath();

    int GetAvailableWaveCount() const;
    float GetAverageWaveSpeed() const;

private:
    void Begin() override;

    Routine RunWaves();
    Routine RunSeries();
    const Object* DrawTemplate() const;
    /// False if the template is no wave, and so stays where it is put.
    bool Launch(const Object& waveTemplate, float z) const;

    RoutineHandle waveLoop;
};
