/*
 * Builds the bodies, boxes, pens and bases from which the bot tests assemble their scenes. AddBase
 * nests two trigger pens and a treadmill under one object and adds BotBase last, when its parts
 * are already in place; in AddBody the agent likewise follows its CharacterController.
 */
#pragma once

#include "engine/core/time.hpp"
#include "engine/physics/character_controller.hpp"
#include "heist/bots/bot_agent.hpp"
#include "heist/bots/bot_base.hpp"
#include "heist/bots/bot_brain.hpp"
#include "heist/bots/bot_egg_pen.hpp"
#include "heist/bots/bot_pet_pen.hpp"
#include "heist/bots/bot_placed_egg.hpp"
#include "heist/bots/bot_treadmill.hpp"
#include "tests/heist/egg_test.hpp"

/// The heist in small, with the makings of rivals.
class BotTest : public EggTest {
protected:
    static Object& CreateAt(Vec3 position)
    {
        Object& object = Object::Create("Thing");
        object.SetPosition(position);
        return object;
    }

    static void AddBox(Object& object, Vec3 size, bool isTrigger)
    {
        object.Add<BoxCollider>([&](BoxCollider& box) {
            box.size = size;
            box.isTrigger = isTrigger;
        });
    }

    static BotAgent& AddBody(Object& object)
    {
        object.Add<CharacterController>([](CharacterController& capsule) {
            capsule.radius = 0.4f;
            // The capsule's lowest point sits at the object's own position, so a standing body has
            // the height of the ground under it.
            capsule.center = {0, capsule.height / 2, 0};
        });
        return object.Add<BotAgent>();
    }

    template <typename Pen>
    static Pen& AddPen(Object& object, Vec3 size = {12, 1, 12})
    {
        AddBox(object, size, true);
        return object.Add<Pen>();
    }

    static BotBase& AddBase(Object& object)
    {
        // The egg pen ends at z -6, where the 12-deep pet pen begins, so the two do not overlap.
        AddPen<BotEggPen>(object.CreateChild("Eggs", {-8, 0, 0}));
        AddPen<BotPetPen>(object.CreateChild("Pets", {0, 0, -12}));
        object.CreateChild("Treadmill", {5, 0, 0}).Add<BotTreadmill>();
        return object.Add<BotBase>();
    }

    static const PetDefinition* SomePet() { return Kind()->petDrops[0].pet; }
};
