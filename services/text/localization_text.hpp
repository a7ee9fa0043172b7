#pragma once

#include "engine/core/component.hpp"

#include <string>

/// Keeps the label on its object in the current language. The text that the label has when this wakes is taken as the
/// Russian version; leave it empty to use the table's.
class LocalizationText : public Component {
public:
    std::string _enVersion;

    const std::string& EnglishVersion() const { return _enVersion; }
    /// Sets both versions and redraws at once.
    void Setup(std::string englishVersion, std::string russianVersion = {});

private:
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Refresh();

    std::string ruVersion;
    /// Once the label shows a translation, its text is no longer the authored one; that goes for a copy of it too.
    bool knowsRussianVersion = false;
};
