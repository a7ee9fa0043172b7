#pragma once

#include "sdk/core/enum_names.hpp"
#include "sdk/core/sdk_module.hpp"
#include "sdk/events/event_aggregator.hpp"
#include "sdk/events/master_events.hpp"
#include "sdk/language/language.hpp"
#include "sdk/platform/platform.hpp"
#include "sdk/prefs/prefs_objects.hpp"
#include "sdk/settings/runtime_settings.hpp"

#include <fmt/core.h>

/// The stored choice, the device fallback and the announcements, for a platform that numbers its languages with the
/// enumeration `Code`. The choice is stored as the platform's code.
template <typename Code>
class LanguageWrapper : public ILanguage, SdkModule, ScopedSubscriber<RootMasterEvent> {
public:
    LanguageWrapper(IEventAggregator& bus, IPrefs& store, const IPlatform& platform, RuntimeSettings* settings)
        : SdkModule(bus), ScopedSubscriber(bus),
          languageKey(fmt::format("{}-language-current", EnumName(platform.Current()))), prefs(store),
          runtimeSettings(settings)
    {}

    LanguageType Current() const override
    {
        if (const RuntimeSettings* editor = SettingsIfInEditor(runtimeSettings))
            return editor->LanguageType;
        const std::optional<Code> stored = StoredCode();
        return ToLanguageType(stored ? *stored : ResolveLanguageByPlatform());
    }

    void SetCurrent(LanguageType language) override
    {
        LogMessage(fmt::format("Language set to {}.", EnumName(language)));
        if (RuntimeSettings* editor = SettingsIfInEditor(runtimeSettings))
            editor->LanguageType = language;
        prefs.SetObject(languageKey, ToPlatformLanguage(language), true);
        eventAggregator.Publish(LanguageMasterEvent{language});
    }

    /// What the platform itself is set to, whatever the player has chosen.
    Code ResolveLanguageByPlatform() const { return ResolveLanguageExtern(); }

private:
    virtual Code ResolveLanguageExtern() const = 0;
    virtual LanguageType ToLanguageType(Code code) const = 0;
    virtual Code ToPlatformLanguage(LanguageType language) const = 0;

    void OnEvent(const RootMasterEvent& event) override
    {
        if (event == RootMasterEvent::constructorSuccess)
            eventAggregator.Publish(LanguageMasterEvent{Current()});
    }

    /// Nothing when no choice is stored or it cannot be decoded: a damaged value must not stop start-up.
    std::optional<Code> StoredCode() const
    {
        try {
            const auto stored = prefs.GetObject<nlohmann::ordered_json>(languageKey, nullptr);
            if (stored.is_number_integer())
                return static_cast<Code>(stored.template get<int>());
            return std::nullopt;
        } catch (const std::invalid_argument&) {
            return std::nullopt;
        }
    }

    std::string languageKey;
    IPrefs& prefs;
    RuntimeSettings* runtimeSettings;
};
