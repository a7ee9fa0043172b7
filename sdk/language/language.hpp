#pragma once

enum class LanguageType {
    English,
    Russian,
    Japanese,
    Chinese,
    Turkish,
    Hindi,
    Korean,
    Portuguese,
    Indonesian,
    German,
    Spanish,
    Italian,
    Ukrainian,
    Polish,
    French,
};

/// The language of the texts that the SDK itself draws.
class ILanguageState {
public:
    virtual ~ILanguageState() = default;

    /// The language last set, in this run or an earlier one; before that, the device's.
    virtual LanguageType Current() const = 0;
    virtual void SetCurrent(LanguageType language) = 0;
};

class ILanguage : public ILanguageState {};
