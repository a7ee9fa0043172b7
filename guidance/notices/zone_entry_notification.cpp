/*
 * Watches the player's z every frame and plays a sliding, fading banner when the zone changes.
 * TrackZone asks FindZone for the row at that z, lets HasCrossedBoundary filter out wavering at a
 * border, and hands the new zone to Show, which starts Animate. Lookups go through orderedZones, a
 * sorted copy of the rows made in Wake and in ShowZone, so later edits to the rows do not reach
 * the tracking until the copy is rebuilt.
 */
#include "guidance/notices/zone_entry_notification.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "heist/pets/pet_index_panel.hpp"
#include "services/shared/player_lookup.hpp"
#include "services/text/blanks.hpp"
#include "services/text/game_localization.hpp"

namespace {

// Keeps a duration of 0 from becoming a division by zero in Animate.
constexpr float MinimumDuration = 0.01f;

struct BuiltInZone {
    std::string_view english;
    std::string_view russian;
    std::uint32_t topColor = 0xFFFFFF;
    std::uint32_t bottomColor = 0xFFFFFF;
};

/// In the order of PetArea. Angel and Demon have none.
constexpr BuiltInZone BuiltInZones[] = {
    {"Forest", "Лес", 0xA4FF6D, 0x23AA49},
    {"Lake", "Озеро", 0x7EEFFF, 0x1A81EB},
    {"Desert", "Пустыня", 0xFFE878, 0xE88A2B},
    {"Jungle", "Джунгли", 0x7DFFB1, 0x0C875B},
    {"Snow", "Снега", 0xF2FDFF, 0x59B7F2},
    {"Volcano", "Вулкан", 0xFFC34D, 0xE7352A},
    {"Ocean", "Океан", 0x4BE7FF, 0x1948D1},
    {"Prehistoric", "Древний мир", 0xDEEF67, 0x697C2A},
    {"Cosmic", "Космос", 0xCD99FF, 0x4A2FB8},
    {"Mubble", "Мэббл", 0xFF7DEB, 0x52EFD5},
    {"Cherry Blossom", "Сакура", 0xFFDAF0, 0xED5CA4},
    {"Titan Temple", "Храм титанов", 0xFFEB8F, 0x976630},
};

BuiltInZone BuiltIn(PetArea area)
{
    // The area's number is the index, so the table has to follow the enum. Areas past its end get
    // their plain name in both languages and a white gradient.
    const auto index = static_cast<std::size_t>(area);
    return index < std::size(BuiltInZones) ? BuiltInZones[index] : BuiltInZone{NameOf(area), NameOf(area)};
}

TextGradient GetDefaultGradient(PetArea area)
{
    const BuiltInZone zone = BuiltIn(area);
    return TextGradient::Vertical(Color::Hex(zone.topColor), Color::Hex(zone.bottomColor));
}

} // namespace

ZoneEntryNotification::Zone::Zone(PetArea area, float startZ)
    : area(area), startZ(startZ), textGradient(GetDefaultGradient(area))
{}

std::string ZoneEntryNotification::Zone::GetLocalizedName() const
{
    // The English name alone decides: a row with only a Russian name still shows the area's own.
    return Trim(englishName).empty() ? PetIndexPanel::AreaName(area) : GameLocalization::Get(englishName, russianName);
}

void ZoneEntryNotification::Zone::FillLocalizedNames()
{
    englishName = BuiltIn(area).english;
    russianName = BuiltIn(area).russian;
}

std::vector<ZoneEntryNotification::Zone> ZoneEntryNotification::CreateDefaultZones()
{
    using enum PetArea;
    // The names stay blank here, so these rows are named by the pet index. A player at z 30 is in
    // Lake, which runs from 22.25 to 44.5.
    return {{Forest, 0},      {Lake, 22.25f},          {Desert, 44.5f},      {Jungle, 69.25f},
            {Snow, 98.75f},   {Volcano, 129.25f},      {Ocean, 173.2f},      {Prehistoric, 216.95f},
            {Cosmic, 261.7f}, {CherryBlossom, 322.7f}, {TitanTemple, 393.2f}};
}

void ZoneEntryNotification::ShowZone(PetArea area)
{
    RebuildOrderedZones();
    if (const auto zone = std::ranges::find(orderedZones, area, &Zone::area); zone != orderedZones.end())
        Show(*zone);
}

void ZoneEntryNotification::Wake()
{
    // The references come first, as hiding works through the canvas group found here.
    ResolveReferences(true);
    RebuildOrderedZones();
    HideImmediately();
}

void ZoneEntryNotification::OnEnabled()
{
    GameLocalization::LanguageChanged.Subscribe(whileEnabled, [this] { RefreshLocalization(); });
}

void ZoneEntryNotification::OnDisabled()
{
    whileEnabled.Clear();
    HideImmediately();
}

void ZoneEntryNotification::ResolveReferences(bool addMissingCanvasGroup)
{
    if (!notificationObject && animatedRect)
        notificationObject = animatedRect->Owner();
    if (!notificationObject)
        return;
    if (!animatedRect)
        animatedRect = notificationObject->Get<RectTransform>();
    if (!zoneText)
        zoneText = notificationObject->GetInChildren<Text>(Inactive::Include);
    if (!canvasGroup)
        canvasGroup = notificationObject->Get<CanvasGroup>();
    if (!canvasGroup && addMissingCanvasGroup)
        canvasGroup = notificationObject->Add<CanvasGroup>();
    // This is the authored place, from which every slide is measured. It has to be read while no
    // banner is moving, or the slide's offset would become part of it.
    if (animatedRect)
        basePosition = animatedRect->AnchoredPosition();
}

void ZoneEntryNotification::ResolvePlayer()
{
    if (!player)
        player = PlayerLookup::Find(nullptr, {});
}

void ZoneEntryNotification::RebuildOrderedZones()
{
    orderedZones = zones;
    // The sort does not keep the order of rows with an equal start. Rows that share a stretch
    // should therefore be told apart by their scenery, not by their place in the list.
    std::ranges::sort(orderedZones, {}, &Zone::startZ);
}

void ZoneEntryNotification::TrackZone()
{
    ResolvePlayer();
    if (!player)
        return;

    const float z = player->Position().z;
    const Zone* next = FindZone(z);
    // The first look is used up only once a player has been found. If it finds no zone, the first
    // one entered later counts as a real entry and is shown even with showCurrentZoneOnStart off.
    const bool isFirstLook = !std::exchange(initialized, true);
    if (!HasCrossedBoundary(next, z))
        return;
    // A copy and not a pointer, since rebuilding orderedZones would leave a pointer dangling.
    currentZone = next ? std::optional(*next) : std::nullopt;
    if (next && (showCurrentZoneOnStart || !isFirstLook))
        Show(*next);
}

const ZoneEntryNotification::Zone* ZoneEntryNotification::FindZone(float playerZ) const
{
    const Zone* found = nullptr;
    // The last started row wins. At z 50, Forest, Lake and Desert have started and Jungle at 69.25
    // ends the search, so Desert is found. A row with inactive scenery is passed over, which
    // leaves its stretch to the row before it.
    for (const Zone& zone : orderedZones) {
        if (playerZ < zone.startZ)
            break;
        if (!zone.scenery || zone.scenery->IsActive())
            found = &zone;
    }
    return found;
}

bool ZoneEntryNotification::HasCrossedBoundary(const Zone* nextZone, float playerZ) const
{
    if (!currentZone)
        return nextZone != nullptr;
    // With a margin of 0.25, Lake at 22.25 is entered at 22.5 and left again only below 22. In
    // between, the current zone stays.
    if (nextZone && nextZone->startZ > currentZone->startZ)
        return playerZ >= nextZone->startZ + boundaryHysteresis;
    return playerZ < currentZone->startZ - boundaryHysteresis;
}

void ZoneEntryNotification::Show(const Zone& zone)
{
    if (!animatedRect || !canvasGroup || !zoneText) {
        Log::Warning("[ZoneEntryNotification] Assign Notification Object, Animated Rect, Canvas Group and Zone Text.");
        return;
    }
    // Two routines would otherwise move the same banner and fight over its alpha.
    animationRoutine.Stop();
    zoneText->text = zone.GetLocalizedName();
    zoneText->color = Colors::White;
    zoneText->look.gradient = zone.textGradient;
    // The banner must not catch presses meant for what lies beneath it.
    canvasGroup->interactable = canvasGroup->blocksPointer = false;
    if (notificationObject)
        notificationObject->SetActive(true);
    animationRoutine = StartRoutine(Animate());
}

Routine ZoneEntryNotification::Animate()
{
    const Vec2 from = basePosition + startOffset;
    // Runs until both the slide and the fade are over: by default the longer of 1 and 0.35 + 0.65,
    // so one second.
    for (float elapsed = 0; elapsed < std::max(moveDuration, fadeDelay + fadeDuration);) {
        elapsed += useUnscaledTime ? Time::RealDelta() : Time::Delta();
        const float moved = moveCurve.Evaluate(Clamp01(elapsed / std::max(moveDuration, MinimumDuration)));
        // Before the delay the fraction is negative and clamps to 0, which keeps the banner at the
        // start of its fade. At 0.675 seconds it is 0.325 / 0.65, halfway along the curve.
        const float faded =
            fadeCurve.Evaluate(Clamp01((elapsed - fadeDelay) / std::max(fadeDuration, MinimumDuration)));
        animatedRect->SetAnchoredPosition(from + movement * moved);
        canvasGroup->alpha = 1 - faded;
        co_await NextFrame();
    }
    // Sets the end point even when the durations are 0 and the loop never ran, or when the curve
    // does not end at 1.
    animatedRect->SetAnchoredPosition(from + movement);
    Hide();
}

void ZoneEntryNotification::HideImmediately()
{
    // Stopped first, as a running routine would raise the alpha again on its next frame.
    animationRoutine.Stop();
    Hide();
}

void ZoneEntryNotification::Hide()
{
    if (canvasGroup)
        canvasGroup->alpha = 0;
    // When the banner is this component's own object, only the alpha hides it: switching the
    // object off would end the tracking too.
    if (notificationObject && notificationObject != &Owner())
        notificationObject->SetActive(false);
}

void ZoneEntryNotification::RefreshLocalization()
{
    // Changes the words in place, without playing the banner again.
    if (currentZone && zoneText)
        zoneText->text = currentZone->GetLocalizedName();
}
