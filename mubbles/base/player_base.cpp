/*
 * Keeps the registry of slots, pays their income on a shared timer, and moves them to and from the
 * save. The registry is filled from the initial slots on first use, and bought slots are added
 * behind them. Begin loads after the registry is filled, and until a load has succeeded Save does
 * nothing. Tick also watches the detection box and stores a creature in transit once the player
 * carries it inside. The loops over slots go through small filtering ranges that skip null
 * references and, where needed, empty slots.
 */
#include "mubbles/base/player_base.hpp"

#include "engine/core/gizmos.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "mubbles/base/base_slot.hpp"
#include "mubbles/catalog/mubble_database.hpp"
#include "mubbles/catalog/mubble_level.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "sdk/tovask_sdk.hpp"

namespace {

/// The keys of one slot. Its identity is its object's name, or in the older scheme its place in the registry.
struct SlotKeys {
    explicit SlotKeys(std::string_view identity)
        : name(fmt::format("{}{}", PlayerBase::SaveKeyPrefix, identity)),
          money(fmt::format("{}{}", name, PlayerBase::SaveKeyMoney)),
          level(fmt::format("{}{}", name, PlayerBase::SaveKeyLevel))
    {}

    explicit SlotKeys(const BaseSlot& slot) : SlotKeys(slot.Owner().Name()) {}

    // The three values are written together, so a new creature does not inherit the pile or the
    // level of the one before it.
    void Write(std::string_view mubbleName, double pile, int upgradeLevel) const
    {
        Saved::SetString(name, mubbleName, true);
        Saved::SetDouble(money, pile, true);
        TovaskSDK::Prefs().SetInt(level, upgradeLevel, true);
    }

    // Must stay declared first: members are initialised in this order, and the other two keys are
    // built from this one.
    std::string name;
    std::string money;
    std::string level;
};

/// The slots of a list that pass a test, walked in order without copying the list.
template <class Test>
class SlotsWhere {
public:
    // Holds a reference to the list, so the list must outlive the range and must not grow or
    // shrink during a walk.
    SlotsWhere(const std::vector<Ref<BaseSlot>>& slots, Test test) : slots(slots), test(test) {}

    class Iterator {
    public:
        Iterator(const SlotsWhere& range, std::size_t index) : range(&range), index(index) { Settle(); }
        BaseSlot* operator*() const { return range->slots[index]; }
        Iterator& operator++()
        {
            ++index;
            Settle();
            return *this;
        }
        bool operator==(const Iterator& other) const { return index == other.index; }

    private:
        // Moves on to the next slot that passes, or to the end. For the list null, A, null, B and
        // a test for non-null, a walk stops at 1 and 3 and ends at 4.
        void Settle()
        {
            while (index < range->slots.size() && !range->test(range->slots[index].Get()))
                ++index;
        }

        const SlotsWhere* range;
        std::size_t index;
    };

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, slots.size()}; }
    bool empty() const { return begin() == end(); }

private:
    const std::vector<Ref<BaseSlot>>& slots;
    Test test;
};

auto Present(const std::vector<Ref<BaseSlot>>& slots)
{
    return SlotsWhere(slots, [](const BaseSlot* slot) { return slot != nullptr; });
}

auto Occupied(const std::vector<Ref<BaseSlot>>& slots)
{
    return SlotsWhere(slots, [](const BaseSlot* slot) { return slot && slot->IsOccupied(); });
}

} // namespace

int PlayerBase::OccupiedSlotsCount() const
{
    int count = 0;
    for ([[maybe_unused]] const BaseSlot* slot : Occupied(slots))
        ++count;
    return count;
}

double PlayerBase::TotalIncomePerSecond() const
{
    double total = 0;
    for (const BaseSlot* slot : Occupied(slots))
        total += slot->IncomePerSecond();
    return total;
}

double PlayerBase::TotalAccumulatedMoney() const
{
    double total = 0;
    for (const BaseSlot* slot : Occupied(slots))
        total += slot->AccumulatedMoney();
    return total;
}

std::vector<const MubbleData*> PlayerBase::GetOccupiedMubbles() const
{
    std::vector<const MubbleData*> kinds;
    for (const BaseSlot* slot : Occupied(slots))
        kinds.push_back(slot->CurrentMubble());
    return kinds;
}

BaseSlot* PlayerBase::GetFreeSlot() const
{
    // The first free slot in registry order wins. One whose sold creature is still shrinking
    // counts as occupied.
    for (BaseSlot* slot : Present(slots)) {
        if (!slot->IsOccupied())
            return slot;
    }
    return nullptr;
}

void PlayerBase::RegisterSlot(BaseSlot* slot)
{
    if (!slot)
        return;
    // The initial slots must go in first, even when a bought slot registers before Begin, because
    // the migration takes a slot's place in the list as its old key.
    EnsureSlotsInitialized();
    if (AddSlot(slot))
        Log::Info("[PlayerBase] Зарегистрирован новый слот: {}. Всего слотов: {}", slot->Owner().Name(), slots.size());
}

void PlayerBase::ClearUpgradeSlots()
{
    slots.clear();
    // Without this reset the call below would return at once and leave the registry empty.
    slotsInitialized = false;
    EnsureSlotsInitialized();
    Log::Info("[PlayerBase] Слоты прокачки очищены. Осталось слотов: {}", slots.size());
}

void PlayerBase::SetPlayer(Object* player)
{
    playerTransform = player;
    playerCarrier = player ? player->Get<PlayerMubbleCarrier>() : nullptr;
}

bool PlayerBase::TryPlaceMubble(PlayerMubbleCarrier* carrier)
{
    if (!carrier || !carrier->IsCarrying())
        return false;
    BaseSlot* slot = GetFreeSlot();
    if (!slot) {
        Log::Info("[PlayerBase] Нет свободных слотов");
        return false;
    }
    const MubbleData* kind = carrier->DropOne();
    slot->SetMubble(kind);
    NotifyMubblePlaced(kind, slot);
    Log::Info("[PlayerBase] Маббл {} размещён в слоте", kind->mubbleName);
    return true;
}

void PlayerBase::NotifyMubblePlaced(const MubbleData* data, BaseSlot* slot)
{
    if (!data || !slot)
        return;
    // Saved before the events, so their handlers run with the placement already stored.
    Save();
    onMubblePlaced.Raise(data);
    OnMubblePlacedEvent.Raise(data, slot);
}

void PlayerBase::Save() const
{
    // Before the load the slots are still empty, and writing them would wipe the stored creatures.
    // Without a database the flag stays false, so the save is left alone.
    if (!loaded)
        return;
    // Empty slots are written too, or a creature that was sold or picked up would return at the
    // next load.
    for (const BaseSlot* slot : Present(slots)) {
        SlotKeys(*slot).Write(slot->GetMubbleNameForSave(), slot->GetAccumulatedMoneyForSave(),
                              slot->GetUpgradeLevelForSave());
    }
    Log::Info("[PlayerBase] Сохранено {} мабблов", OccupiedSlotsCount());
}

void PlayerBase::Load()
{
    if (!database) {
        Log::Warning("[PlayerBase] База данных не назначена, загрузка невозможна");
        return;
    }
    // Must come before the slots are read, since LoadSlot looks only under the keys made from
    // names.
    MigrateLegacySaves();
    for (BaseSlot* slot : Present(slots))
        LoadSlot(*slot);
    loaded = true;
    Log::Info("[PlayerBase] Загружено {} мабблов", OccupiedSlotsCount());
}

void PlayerBase::ClearSaves() const
{
    for (const BaseSlot* slot : Present(slots))
        SlotKeys(*slot).Write("", 0, 1);
    Log::Info("[PlayerBase] Сохранения очищены");
}

void PlayerBase::Begin()
{
    EnsureSlotsInitialized();
    if (Object* player = Scene::FindByTag(playerTag))
        SetPlayer(player);
    Load();
}

void PlayerBase::Tick()
{
    CheckPlayerEntry();
    UpdateIncome();
}

void PlayerBase::DrawGizmos()
{
    Gizmos::WireBox(Owner().Position() + detectionBoxOffset, detectionBoxSize, Colors::Green);
}

void PlayerBase::OnPauseChanged(bool paused)
{
    // Income does not save as it is paid, so this stores what the piles have gained since the last
    // save.
    if (paused)
        Save();
}

void PlayerBase::EnsureSlotsInitialized()
{
    if (std::exchange(slotsInitialized, true))
        return;
    for (BaseSlot* slot : Present(initialSlots))
        AddSlot(slot);
    Log::Info("[PlayerBase] Инициализировано начальных слотов: {}", slots.size());
}

bool PlayerBase::AddSlot(BaseSlot* slot)
{
    // A slot listed twice would be paid twice at each interval and counted twice in the totals.
    if (std::ranges::find(slots, slot, &Ref<BaseSlot>::Get) != slots.end())
        return false;
    slots.emplace_back(slot);
    return true;
}

void PlayerBase::CheckPlayerEntry()
{
    if (!playerTransform || !playerCarrier || !playerCarrier->IsTransitCarrying())
        return;
    const Bounds box = Bounds::Around(Owner().Position() + detectionBoxOffset, detectionBoxSize);
    if (box.Contains(playerTransform->Position()))
        playerCarrier->StoreTransitInInventory();
}

void PlayerBase::UpdateIncome()
{
    // With no creature in the base the timer stands still and keeps the part of an interval it had
    // reached.
    if (Occupied(slots).empty())
        return;
    incomeTimer += Time::Delta();
    if (incomeTimer < incomeInterval)
        return;
    // Subtracting keeps the remainder: at an interval of 1 s, a timer of 1.02 goes on from 0.02. A
    // frame pays at most once, so after 3.5 s one payment is made now and the other two follow in
    // the next frames.
    incomeTimer -= incomeInterval;
    for (BaseSlot* slot : Occupied(slots))
        slot->AddIncome();
}

void PlayerBase::MigrateLegacySaves() const
{
    // The move is made once. The flag is set at the end even if there was nothing to move.
    if (Saved::Flag(SaveKeyMigrated))
        return;
    int moved = 0;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const SlotKeys old(std::to_string(index));
        const std::string mubbleName = Saved::String(old.name);
        const BaseSlot* slot = slots[index];
        if (mubbleName.empty() || !slot)
            continue;

        // A creature already stored under the slot's name takes precedence, and the old entry is
        // then dropped without being copied.
        if (const SlotKeys keys(*slot); Saved::String(keys.name).empty()) {
            Saved::SetString(keys.name, mubbleName, true);
            Saved::SetString(keys.money, Saved::String(old.money, "0"), true);
            Log::Info("[PlayerBase] Мигрирован слот {} -> {}: {}", index, slot->Owner().Name(), mubbleName);
            ++moved;
        }
        // The old entry is blanked in either case. This is why a slot must not be named with a
        // bare number: a slot named "3" would share its key with the old place 3 and lose its
        // creature here.
        Saved::SetString(old.name, "", true);
        Saved::SetString(old.money, "0", true);
    }
    TovaskSDK::Prefs().SetInt(SaveKeyMigrated, 1, true);
    if (moved > 0)
        Log::Info("[PlayerBase] Миграция завершена. Перенесено {} слотов", moved);
}

void PlayerBase::LoadSlot(BaseSlot& slot) const
{
    const SlotKeys keys(slot);
    const std::string mubbleName = Saved::String(keys.name);
    const MubbleData* kind = database->GetByName(mubbleName);
    if (!kind) {
        // An empty name is just an empty slot. Only a name that the database does not know
        // deserves a warning.
        if (!mubbleName.empty())
            Log::Warning("[PlayerBase] Маббл '{}' не найден в базе данных", mubbleName);
        slot.Clear();
        return;
    }
    const double pile = Saved::Double(keys.money, Saved::NumberStyle::Any).value_or(0);
    // A pile that is missing or cannot be read counts as 0, and a negative one is raised to 0.
    slot.SetMubble(kind, std::max(0.0, pile), LoadMubbleLevel(keys.level));
}
