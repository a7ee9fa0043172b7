#include "engine/engine.hpp"
#include "engine/platform/file_preference_storage.hpp"
#include "engine/platform/scripted_host.hpp"
#include "sdk/startup/bootstrap.hpp"
#include "sdk/tovask_sdk.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <filesystem>

namespace {

constexpr int StoredKeys = 1000;

/// What a frame with that many important sets costs the main thread, on a store of 1,000 keys in a real file: the
/// sets, the store's text at the end of the frame and handing it to the writer. One set may take 200 µs.
void ImportantSetsInOneFrame(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "save-store-benchmark";
    {
        ScriptedHost host;
        host.storage = std::make_unique<FilePreferenceStorage>(folder);
        Engine engine(host);
        engine.Start({.beforeScene = {Bootstrap::Initialize}});

        std::vector<std::string> keys;
        for (int i = 0; i < StoredKeys; ++i) {
            keys.push_back(fmt::format("base_slot_{}_money", i));
            TovaskSDK::Prefs().SetString(keys.back(), "1234.5678901234567", true);
        }

        int change = 0;
        for (auto _ : state) {
            for (int i = 0; i < state.range(0); ++i, ++change)
                TovaskSDK::Prefs().SetString(keys[change % StoredKeys], fmt::format("{}.5678901234567", change), true);
            engine.Update(1.0 / 60);
        }
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(ImportantSetsInOneFrame)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
