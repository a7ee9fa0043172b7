/*
 * Both overloads end in one scale punch on the object; the component one passes a null on.
 */
#include "services/effects/punch.hpp"

#include "engine/core/object.hpp"

void PlayPunch(Object* target, float strength, float seconds, Tweens::Springiness springiness)
{
    if (!target)
        return;
    Tweens::KillAll(*target);
    // Stopping a tween can leave the scale halfway, so this follows the kill.
    target->SetLocalScale(1);
    Tweens::PunchScale(*target, Vec3(strength), seconds, springiness);
}

void PlayPunch(Component* target, float strength, float seconds, Tweens::Springiness springiness)
{
    PlayPunch(target ? &target->Owner() : nullptr, strength, seconds, springiness);
}
