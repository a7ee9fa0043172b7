#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

class Button;
class EggHatchRow;
class EggPen;
class PlacedEgg;

/// The window that lists the planted eggs, soonest first, and its button, which wears a badge while an egg is ready.
class EggHatchPanel : public Component {
public:
    /// The window. It must not hold this component, which goes on working while the window is closed.
    Ref<Object> panel;
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<Object> readyIndicator;
    /// The parent of the rows.
    Ref<Object> content;
    Ref<EggHatchRow> rowTemplate;
    /// Points at the button.
    Ref<Object> tutorialFinger;
    int initialPoolSize = 8;

    Event<> PanelOpened;

    /// Builds a plain list on the menu canvas, or on any other, if the scene has no list of its own.
    static void EnsureRuntimePanel();

    bool IsOpen() const;
    void Open();
    void Close();

    Object* TutorialFingerObject() const;
    void SetTutorialFingerVisible(bool visible);
    /// That egg's row shows its finger if the egg is ready, as of this call and of each later change of the list.
    void SetTutorialRowTarget(PlacedEgg* target);
    void ClearTutorialHints();

private:
    void Wake() override;
    void Begin() override;
    void Tick() override;

    void BindPen();
    void AdoptRow(EggHatchRow& row);
    void EnsurePoolSize(int requiredCount);
    void Rebuild();
    void ApplyRowFingers();
    void UpdateReadyIndicator(std::int64_t now);

    /// In display order. It only grows.
    std::vector<Ref<EggHatchRow>> rowPool;
    Ref<EggPen> eggPen;
    Ref<PlacedEgg> tutorialRowTarget;
    std::int64_t lastIndicatorUpdateSecond = std::numeric_limits<std::int64_t>::min();
};
