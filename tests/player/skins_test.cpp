/*
 * Exercises skins through the player, a stand and the saved choice. The skin controller picks a
 * look by number, and the look's model appears on the player's one body renderer, so the tests
 * tell the worn skin by that renderer's model name. The stand stays hidden until a tutorial
 * reports itself finished.
 */
#include "engine/render/animator.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"
#include "player/skins/player_skin_controller.hpp"
#include "player/skins/skin_availability_controller.hpp"
#include "player/skins/skin_model.hpp"
#include "player/skins/skin_stand.hpp"
#include "services/shared/egg_tutorial_progress.hpp"
#include "tests/support/player_test.hpp"

namespace {

// Reports completion as soon as it wakes, so adding it to a running scene is enough to bring out
// the stand.
class FinishedTutorial : public Component, public IEggTutorialProgress {
    void Wake() override { Announce(); }
    bool IsCompleted() const override { return true; }
    bool IsFirstHatchEgg(const InteractionTrigger*) const override { return false; }
};

class Skins : public PlayerTest {
protected:
    // Registered in the constructor because the scene is built later, when BuildScene can reach
    // this class.
    Skins() { application.afterScene.emplace_back(SkinAvailabilityController::CreateForScene); }

    void BuildScene() override
    {
        skins = player->Owner().Add<PlayerSkinController>();
        // Number 1 appears twice, first without a look, so choosing it has to pass over the empty
        // entry and find hero_ninja.
        skins->_skins = {{0, AddLook("hero", true)}, {1, nullptr}, {1, AddLook("hero_ninja", false)}};
        stand = Object::Create("Stands").CreateChild("Stand", {10, 0, 0}).Add<SkinStand>();
        stand->_skinNumber = 1;
    }

    Object& AddLook(const std::string& model, bool isWorn)
    {
        Object& visual = player->Owner().CreateChild(model);
        visual.SetActive(isWorn);
        SkinModel& look = visual.Add<SkinModel>();
        look.body = Body();
        look.model = &Model::Get(model);
        return visual;
    }

    MeshRenderer* Body() const { return player->Owner().GetInChildren<MeshRenderer>(); }

    Ref<PlayerSkinController> skins;
    Ref<SkinStand> stand;
};

TEST_F(Skins, StandAppearsWhenTheTutorialIsDoneAndDressesThePlayerOncePerVisit)
{
    MovePlayerTo({9, 0, 0});
    Run(0.1);
    EXPECT_FALSE(stand->Owner().IsActive());
    EXPECT_EQ(skins->EquippedSkinNumber(), PlayerSkinController::NoSkin);

    // The player is already beside the stand, so it must dress them without a new approach.
    Object::Create("Tutorial").Add<FinishedTutorial>();
    Run(0.1);
    EXPECT_EQ(Body()->model->Name(), "hero_ninja");

    skins->EquipSkin(0);
    // Staying near the stand must not undo the manual choice; leaving and coming back does.
    Run(0.1);
    EXPECT_EQ(Body()->model->Name(), "hero");
    MovePlayerTo({});
    Step();
    MovePlayerTo({9, 0, 0});
    Step();

    Restart();
    EXPECT_EQ(Body()->model->Name(), "hero_ninja");
}

TEST_F(Skins, ChangeOfSkinKeepsTheStrideAndThePose)
{
    host.Send(KeyChange{Key::W, true});
    player->animator->SetBool("PickUp", true);
    Run(0.5);
    skins->EquipSkin(1);
    EXPECT_EQ(player->animator->CurrentState(), "run");
    EXPECT_TRUE(player->animator->GetBool("PickUp"));
}

TEST_F(Skins, UnknownSkinChangesNothing)
{
    TovaskSDK::Prefs().SetInt("player_skin.equipped", 7, true);
    Restart();
    EXPECT_FALSE(skins->EquipSkin(PlayerSkinController::NoSkin));
    EXPECT_EQ(skins->EquippedSkinNumber(), PlayerSkinController::NoSkin);
    EXPECT_EQ(Body()->model->Name(), "hero");
    // The unknown number is ignored but stays stored, not overwritten by a default.
    EXPECT_EQ(TovaskSDK::Prefs().GetInt("player_skin.equipped", 0), 7);
}

} // namespace
