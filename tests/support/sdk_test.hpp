#pragma once

#include "engine/platform/preferences.hpp"
#include "sdk/startup/bootstrap.hpp"
#include "sdk/tovask_sdk.hpp"
#include "tests/support/engine_test.hpp"

/// A running engine with the platform SDK up. Restart starts a new run on the same save.
class SdkTest : public EngineTest {
protected:
    SdkTest() { application.beforeScene.emplace_back(Bootstrap::Initialize); }

    /// The save store's text as last written.
    static std::string StoredText() { return Preferences::GetString("json-data"); }

    /// A new run on a save store with exactly this text.
    void RestartWithStoredText(std::string text)
    {
        Quit();
        PreferenceValues values = host.storage->Load();
        values["json-data"] = std::move(text);
        host.storage->Store(std::move(values));
        Start();
    }
};
