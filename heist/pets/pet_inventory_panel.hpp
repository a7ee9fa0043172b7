#pragma once

#include "engine/core/component.hpp"
#include "services/effects/pop_up.hpp"

class Button;
class PetCollection;
class PetInventoryRow;
class Text;

/// The window that lists the pets in the pen, best earner first. It moves on real time.
class PetInventoryPanel : public Component {
public:
    /// Open while it is switched on.
    Ref<Object> panel;
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<Button> equipBestButton;
    /// The parent of the rows.
    Ref<Object> content;
    Ref<PetInventoryRow> rowTemplate;
    Ref<Text> activePetsText;
    Ref<Text> incomeText;
    float openDuration = 0.28f;
    float closeDuration = 0.2f;
    float closedScale = 0.82f;

    /// Builds a plain one in a scene that has a canvas and none of its own.
    static void EnsureRuntimePanel();

    void Open();
    void Close();
    void EquipBest();
    void Refresh();

private:
    void Begin() override;

    /// False without a window.
    bool PrepareAnimation();

    Ref<PetCollection> collection;
    PopUp popUp{.realTime = true};
    bool animationInitialized = false;
};
