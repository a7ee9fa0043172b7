#pragma once

#include "sdk/language/language_wrapper.hpp"

/// The device's languages that the SDK tells apart. The numbers are in saved games.
enum class SystemLanguage {
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Polish = 27,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Turkish = 37,
    Ukrainian = 38,
    Hindi = 42,
};

/// A language that the SDK does not have counts as English.
class EngineLanguage final : public LanguageWrapper<SystemLanguage> {
public:
    using LanguageWrapper::LanguageWrapper;

private:
    SystemLanguage ResolveLanguageExtern() const override;
    LanguageType ToLanguageType(SystemLanguage code) const override;
    SystemLanguage ToPlatformLanguage(LanguageType language) const override;
};
