#pragma once

#include "engine/core/component.hpp"
#include "services/text/game_language.hpp"

#include <optional>

class Text;
struct PetDefinition;

/// The name and the income over a pet, shown while the player is near. Its canvas turns it to the camera.
class PetWorldLabel : public Component {
public:
    static constexpr std::string_view TemplateName = "PetWorldLabel";

    Ref<Text> nameText;
    Ref<Text> incomeText;

    void Setup(Text& name, Text& income);
    void Bind(const PetDefinition* petDefinition, double income);

private:
    void LateTick() override;

    void RefreshText();
    bool RefreshVisibility();

    const PetDefinition* definition = nullptr;
    double incomePerSecond = 0;
    std::optional<GameLanguage> lastLanguage;
};
