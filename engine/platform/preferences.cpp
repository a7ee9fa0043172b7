/*
 * Holds the run's preferences in memory between the game and the host's storage. Access goes
 * through Values, which loads them once and then settles any promised texts, so readers never see
 * an outdated value. Changes only set a flag; Write hands the whole map to the storage when a span
 * closes, or at a Flush outside one.
 */
#include "engine/platform/preferences.hpp"

#include "engine/core/guard.hpp"
#include "engine/core/per_run.hpp"
#include "engine/platform/preference_storage.hpp"
#include "engine/platform/session.hpp"

#include <optional>
#include <utility>

namespace {

struct Store {
    /// Loaded on first use, so that a run which fails before then has not even looked at the save.
    std::optional<PreferenceValues> loaded;
    std::map<std::string, std::function<std::string()>, std::less<>> promised;
    bool changed = false;
    bool spanOpen = false;
    bool flushWanted = false;

    PreferenceValues& Values()
    {
        if (!loaded)
            loaded = Session::CurrentHost().Storage().Load();
        while (!promised.empty()) {
            // Taken out before it is called, so that a `produce` which itself uses preferences
            // does not run again. The right side of the assignment is evaluated first, so if it
            // throws, the old value stays.
            const auto promise = promised.extract(promised.begin());
            Guarded([&] { (*loaded)[promise.key()] = promise.mapped()(); });
        }
        return *loaded;
    }

    template <typename T>
    const T* Find(std::string_view key)
    {
        // Values also makes sure that `loaded` is filled before it is dereferenced below.
        const auto found = Values().find(key);
        return found != loaded->end() ? std::get_if<T>(&found->second) : nullptr;
    }

    template <typename T>
    void Set(std::string_view key, T value)
    {
        // Setting an equal value causes no write. A stored string "5" does not equal the int 5, so
        // it is replaced.
        if (const T* current = Find<T>(key); current && *current == value)
            return;
        Values()[std::string(key)] = std::move(value);
        changed = true;
    }

    void Write()
    {
        PreferenceStorage& storage = Session::CurrentHost().Storage();
        // The flag is cleared before Values runs the promises, so a change made by one of them
        // marks the store again.
        if (std::exchange(changed, false))
            storage.Store(Values());
        // Comes after Store so that it covers those values; with nothing changed it still waits
        // for an earlier Store.
        if (std::exchange(flushWanted, false))
            storage.Wait();
    }
};

Store& TheStore()
{
    return PerRun<Store>();
}

} // namespace

bool Preferences::Has(std::string_view key)
{
    return TheStore().Values().contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    const int* value = TheStore().Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    const std::string* value = TheStore().Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value)
{
    TheStore().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value)
{
    TheStore().Set(key, std::move(value));
}

void Preferences::SetStringLazily(std::string_view key, std::function<std::string()> produce)
{
    // A later promise for the same key replaces the earlier one, which is then never called. Its
    // text is not known yet, so the store counts as changed without a comparison.
    TheStore().promised[std::string(key)] = std::move(produce);
    TheStore().changed = true;
}

void Preferences::Delete(std::string_view key)
{
    // Values settles a pending promise for this key first, so it cannot bring the entry back
    // later.
    TheStore().changed |= TheStore().Values().erase(std::string(key)) > 0;
}

void Preferences::Flush()
{
    Store& store = TheStore();
    store.flushWanted = true;
    if (!store.spanOpen)
        store.Write();
}

void PreferenceSpan::Open()
{
    TheStore().spanOpen = true;
}

void PreferenceSpan::Close()
{
    TheStore().spanOpen = false;
    TheStore().Write();
}
