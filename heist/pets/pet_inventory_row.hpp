#pragma once

#include "engine/core/component.hpp"

#include <string>

class Button;
class Image;
class Text;
struct PetRecord;

/// One pet in the list of those in the pen, with the button that takes it out.
class PetInventoryRow : public Component {
public:
    static constexpr std::string_view TemplateName = "PetInventoryRow";

    Ref<Image> petImage;
    Ref<Text> petText;

    /// The first button in the row, or null.
    Button* ActionButton() const;
    void Setup(Image& image, Text& text);
    void Bind(const PetRecord& pet);

private:
    void Wake() override;

    void OnActionClicked();

    std::string petUid;
    bool equipped = false;
};
