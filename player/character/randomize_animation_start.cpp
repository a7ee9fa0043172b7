/*
 * Begin sets the animator to a random normalized time, and does nothing without an animator.
 */
#include "player/character/randomize_animation_start.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/render/animator.hpp"

void RandomizeAnimationStart::Begin()
{
    if (Animator* animator = Owner().Get<Animator>())
        animator->SetNormalizedTime(Random::Value());
}
