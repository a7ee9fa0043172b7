/*
 * Finds which characters touch which triggers and turns the difference from the last update into
 * enter, stay and exit notices. A pair can count when it touches now, or when the character's
 * trail, seen from the moving trigger, met it since the last update. `Find` then restarts the
 * trails and trigger centres, so a stretch of motion is examined once.
 */
#include "engine/physics/trigger_contacts.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collision_world.hpp"

namespace {

template <typename Range, typename Value>
bool Contains(const Range& range, const Value& value)
{
    return std::ranges::find(range, value) != range.end();
}

Vec3 CenterOf(const Body& body)
{
    return FromBullet(body.convex.Pose().getOrigin());
}

bool TouchesNow(const Body& character, const Body& trigger)
{
    return character.bounds.Intersects(trigger.bounds) &&
           Approach(character.convex, trigger.convex).GapAt(character.convex.Pose().getOrigin()).distance <= 0;
}

/// Replays the frame as the trigger saw it, taking both to have moved at a steady speed.
bool TouchedOnTheWay(const Body& character, const Body& trigger, float trailLength)
{
    const std::vector<Vec3>& trail = character.trail;
    if (trail.empty())
        return false;
    const Vec3 drift = CenterOf(trigger) - trigger.lastCenter.value_or(CenterOf(trigger));
    if (!Grown(Swept(character.bounds, drift), Vec3(trailLength)).Intersects(trigger.bounds))
        return false;

    Approach approach(character.convex, trigger.convex);
    const Vec3 toCenter = CenterOf(character) - trail.back();
    // Works relative to the trigger's final place, so the character starts shifted by the whole
    // drift. If it stands still while the trigger moves 2 along X, it is swept from +2 to 0.
    Vec3 from = trail.front() + toCenter + drift;
    float travelled = 0;
    for (std::size_t i = 1; i < trail.size(); ++i) {
        travelled += Distance(trail[i - 1], trail[i]);
        // The drift still to come shrinks with the path walked: after 1 of 4 metres, 0.75 of it is
        // left.
        const Vec3 to = trail[i] + toCenter + drift * (trailLength > 0 ? 1 - travelled / trailLength : 0);
        if (approach.Sweep(ToBullet(from), ToBullet(to - from)))
            return true;
        from = to;
    }
    return false;
}

/// Ends the trail with a leg to where the character is, or empties it if it was teleported there. Returns its length.
float CloseTrail(Body& character)
{
    std::vector<Vec3>& trail = character.trail;
    const Vec3 position = character.collider.Owner().Position();
    // A last point other than the present position means that the object was placed outside
    // `Move`, so no path is known. A single point is doubled, or a moving trigger would have no
    // leg to sweep against a standing character.
    if (trail.empty() || trail.back() != position)
        trail.clear();
    else if (trail.size() == 1)
        trail.push_back(position);

    float length = 0;
    for (std::size_t i = 1; i < trail.size(); ++i)
        length += Distance(trail[i - 1], trail[i]);
    return length;
}

void Send(void (*notice)(Object&, Collider&), Collider* character, Collider* trigger)
{
    if (character && trigger) {
        notice(trigger->Owner(), *character);
        notice(character->Owner(), *trigger);
    }
}

} // namespace

bool TriggerContacts::Contact::operator==(const Contact& other) const
{
    return character.Get() == other.character.Get() && trigger.Get() == other.trigger.Get();
}

void TriggerContacts::Update()
{
    // The swap comes first because `Find` looks up the last contacts in `previous`.
    std::swap(contacts, previous);
    Find();
    for (const Contact& contact : previous) {
        if (!Contains(contacts, contact))
            Send(TriggerContact::Exit, contact.character, contact.trigger);
    }
    for (const Contact& contact : contacts)
        Send(Contains(previous, contact) ? TriggerContact::Stay : TriggerContact::Enter, contact.character,
             contact.trigger);
}

void TriggerContacts::Find()
{
    const CollisionWorld& world = CollisionWorld::Current();
    contacts.clear();
    for (Body* character : world.Characters()) {
        const float trailLength = CloseTrail(*character);
        for (const Body* trigger : world.TriggerBodies()) {
            const Contact contact{character->collider, trigger->collider};
            // A touch on the way counts only for a new pair. A character that dashes through gets
            // Enter now and, if it is clear of the trigger by the next update, Exit then; its path
            // cannot prolong a contact that has ended.
            if (TouchesNow(*character, *trigger) ||
                (TouchedOnTheWay(*character, *trigger, trailLength) && !Contains(previous, contact)))
                contacts.push_back(contact);
        }
        character->trail.assign(1, character->collider.Owner().Position());
    }
    // Waits until all characters are done, since their sweeps measure drift from the old centre.
    for (Body* trigger : world.TriggerBodies())
        trigger->lastCenter = CenterOf(*trigger);
}
