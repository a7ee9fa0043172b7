/*
 * Keeps a pool of rows in step with the eggs in the pen. Rebuild does the main work: it runs at
 * the start, when the window opens, when the pen's eggs change and when a row reports an opened
 * egg. It binds the sorted eggs to the rows from the front and empties the rest. Tick looks after
 * the badge alone, since the rows count down by themselves.
 */
#include "heist/eggs/egg_hatch_panel.hpp"

#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "heist/eggs/egg_game_time.hpp"
#include "heist/eggs/egg_hatch_row.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "services/ui/optional_parts.hpp"

namespace {

bool IsListed(const PlacedEgg* egg)
{
    return egg && !egg->IsOpening();
}

} // namespace

void EggHatchPanel::Wake()
{
    SetTutorialFingerVisible(false);
}

void EggHatchPanel::Begin()
{
    OnClick(openButton, *this, &EggHatchPanel::Open);
    OnClick(closeButton, *this, &EggHatchPanel::Close);
    if (content) {
        for (EggHatchRow* row : content->GetAllInChildren<EggHatchRow>(Inactive::Include))
            AdoptRow(*row);
    }
    Close();
    Rebuild();
}

void EggHatchPanel::Tick()
{
    // The test is for a different second, not a later one, so the badge also follows a clock that
    // is set back.
    if (const std::int64_t now = EggGameTime::CurrentUnixSeconds(); now != lastIndicatorUpdateSecond)
        UpdateReadyIndicator(now);
}

bool EggHatchPanel::IsOpen() const
{
    return panel && panel->IsActiveSelf();
}

void EggHatchPanel::Open()
{
    Rebuild();
    SetShown(panel, true);
    PanelOpened.Raise();
}

void EggHatchPanel::Close()
{
    SetShown(panel, false);
}

Object* EggHatchPanel::TutorialFingerObject() const
{
    return tutorialFinger;
}

void EggHatchPanel::SetTutorialFingerVisible(bool visible)
{
    SetShown(tutorialFinger, visible);
}

void EggHatchPanel::SetTutorialRowTarget(PlacedEgg* target)
{
    tutorialRowTarget = target;
    ApplyRowFingers();
}

void EggHatchPanel::ClearTutorialHints()
{
    SetTutorialFingerVisible(false);
    SetTutorialRowTarget(nullptr);
}

// Rebuild calls this each time, so a pen that was not there at the start is picked up later. The
// early return keeps Rebuild from being subscribed twice.
void EggHatchPanel::BindPen()
{
    if (eggPen)
        return;
    eggPen = Scene::Find<EggPen>(Inactive::Include);
    if (eggPen)
        eggPen->EggsChanged.Subscribe(*this, &EggHatchPanel::Rebuild);
}

void EggHatchPanel::AdoptRow(EggHatchRow& row)
{
    // A row adopted twice would call Rebuild twice for each opening and be bound to two eggs in
    // turn.
    if (std::ranges::find(rowPool, &row, &Ref<EggHatchRow>::Get) != rowPool.end())
        return;
    row.Opened.Subscribe(*this, &EggHatchPanel::Rebuild);
    row.Unbind();
    rowPool.emplace_back(row);
}

void EggHatchPanel::EnsurePoolSize(int requiredCount)
{
    // With initialPoolSize at 8, two eggs still make 8 rows, and eleven eggs make 11.
    while (std::ssize(rowPool) < std::max(initialPoolSize, requiredCount)) {
        if (!rowTemplate) {
            Log::Error("[EggHatchPanel] The row template is not assigned.");
            return;
        }
        EggHatchRow& row = Instantiate(*rowTemplate, content);
        row.Owner().SetName(fmt::format("EggHatchRow_{}", rowPool.size() + 1));
        AdoptRow(row);
    }
}

void EggHatchPanel::Rebuild()
{
    BindPen();
    if (!content)
        return;
    std::vector<PlacedEgg*> eggs;
    if (eggPen)
        std::ranges::copy_if(eggPen->PlacedEggs(), std::back_inserter(eggs), IsListed);
    // Stable, so eggs that are ready at the same second keep the pen's order and do not trade rows
    // between rebuilds.
    std::ranges::stable_sort(eggs, {}, &PlacedEgg::HatchReadyUnixSeconds);

    EnsurePoolSize(static_cast<int>(eggs.size()));
    for (std::size_t i = 0; i < rowPool.size(); ++i)
        rowPool[i]->Bind(i < eggs.size() ? eggs[i] : nullptr);
    // Bind leaves the finger of a reused row as it was, so the fingers are decided again once the
    // eggs are in place.
    ApplyRowFingers();
    UpdateReadyIndicator(EggGameTime::CurrentUnixSeconds());
}

void EggHatchPanel::ApplyRowFingers()
{
    const bool pointing = IsListed(tutorialRowTarget) && tutorialRowTarget->IsReady();
    for (EggHatchRow* row : rowPool)
        row->SetTutorialFingerVisible(pointing && row->Egg() == tutorialRowTarget);
}

void EggHatchPanel::UpdateReadyIndicator(std::int64_t now)
{
    lastIndicatorUpdateSecond = now;
    const auto isReady = [now](const PlacedEgg* egg) { return IsListed(egg) && egg->HatchReadyUnixSeconds() <= now; };
    SetShown(readyIndicator, eggPen && std::ranges::any_of(eggPen->PlacedEggs(), isReady));
}
