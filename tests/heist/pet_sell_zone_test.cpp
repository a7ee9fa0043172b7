/*
 * Checks selling at the shop, where one prompt sells the held pet with E and the other sells all
 * pets in the inventory with F. Tests walk the player in, hold a key or a finger for some
 * simulated time, and read the cards, the fill and the cash. A hold of 1.6 seconds is long enough
 * to sell and one of a second is not, and much of the code turns on what interrupts a hold. The
 * last tests cover how the zone and its prompts are set up.
 */
#include "heist/pets/pet_sell_zone.hpp"
#include "services/interaction/interaction_panel.hpp"
#include "services/interaction/prompt_card.hpp"
#include "services/text/game_localization.hpp"
#include "tests/heist/pet_fixture.hpp"

namespace {

constexpr auto SellHeld = "SellSelectedInteractionPanel";
constexpr auto SellAll = "SellInventoryInteractionPanel";

class PetSellZoneTest : public PetFixture {
protected:
    void WalkIn()
    {
        MovePlayerTo(ShopSpot);
        // The prompts appear only after frames have run with the player at the spot. A key that is
        // already down starts filling its prompt during this second.
        Run(1);
    }

    void Hold(Key key, double seconds)
    {
        host.Send(KeyChange{key, true});
        Run(seconds);
        // The release gets a frame of its own, so a following press is seen as a new one.
        host.Send(KeyChange{key, false});
        Step();
    }

    static std::string Reading(std::string_view prompt)
    {
        const Object& card = Named(prompt);
        return card.FindDescendant("NameText")->Get<Text>()->text + " " +
               card.FindDescendant("ValueText")->Get<Text>()->text;
    }

    static float FillOf(std::string_view prompt)
    {
        return Named(prompt).FindDescendant("Fill")->Get<Image>()->fillAmount;
    }
};

} // namespace

TEST_F(PetSellZoneTest, SellsTheHeldPetOncePerHoldAndAllOthersInOneSum)
{
    Hatch("dog");
    Hatch("fox");
    Hatch("fox");
    Hatch("yak");
    WalkIn();
    EXPECT_EQ(Reading(SellHeld), "Yak $2K");
    // At the smallest size a dog brings $100, a fox $500 and a yak $2000, so the four come to
    // 3100, shown as $3.1K.
    EXPECT_EQ(Reading(SellAll), "Inventory pets: 4 $3.1K");
    EXPECT_EQ(Named(SellAll).FindDescendant("Key")->Get<Image>()->sprite, Sprite("key_f"));
    std::vector<double> balances;
    wallet->OnCashChanged.Subscribe(*wallet, [&](double cash) { balances.push_back(cash); });

    // E goes down without being released. After the yak is sold the key is still held, so the dog
    // selected next must not be sold by the two seconds that follow.
    host.Send(KeyChange{Key::E, true});
    Run(1.6);
    EXPECT_EQ(Reading(SellHeld), "No pet selected $0");
    Inventory().SelectQuickSlot(0);
    Hold(Key::E, 2);
    Hold(Key::F, 1.6);
    // Exactly two changes of cash: 400 + 2000 for the yak, then 1100 for the dog and both foxes in
    // one sum.
    EXPECT_EQ(balances, (std::vector<double>{2400, 3500}));
    EXPECT_EQ(Inventory().FreeSlotCount(), 30);
}

TEST_F(PetSellZoneTest, ThePromptsStandAsOnePairWithTheirLikeLinesAtOneSize)
{
    Hatch("dog");
    WalkIn();
    const auto card = [](std::string_view prompt) { return PromptCard::Find(*Named(prompt).FindChild("Interaction")); };
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::Russian}) {
        GameLocalization::SetLanguage(language);
        Step();
        const PromptCard held = card(SellHeld);
        const PromptCard all = card(SellAll);
        EXPECT_EQ(held.root->Get<RectTransform>()->Size(), all.root->Get<RectTransform>()->Size());
        // Goes through the three texts by pointer to member, comparing each line of one card with
        // the same line of the other.
        for (Text* PromptCard::*line : {&PromptCard::nameText, &PromptCard::actionText, &PromptCard::valueText})
            EXPECT_EQ((held.*line)->Layout().fontSize, (all.*line)->Layout().fontSize) << (all.*line)->text;
    }
    EXPECT_EQ(card(SellAll).nameText->Layout().lineCount, 2) << "in Russian";
}

TEST_F(PetSellZoneTest, NeverOffersAPetInThePen)
{
    Place("yak");
    WalkIn();
    EXPECT_EQ(Reading(SellAll), "Inventory pets: 0 $0");
    // With no pet to sell, holding the key does not even begin to fill the prompt.
    Hold(Key::F, 1);
    EXPECT_EQ(FillOf(SellAll), 0);
}

TEST_F(PetSellZoneTest, AHoldSurvivesOnlyABriefReleaseAndNeverLeavingTheSpot)
{
    Hatch("dog");
    WalkIn();
    Hold(Key::E, 1);
    // A pause of 0.3 seconds drops the progress, or the two holds of a second each would have sold
    // the dog.
    Run(0.3);
    Hold(Key::E, 1);
    EXPECT_EQ(Pets().Pets().size(), 1u);

    // Here only a single frame has passed since the release, so the second already held still
    // counts and another 0.3 brings the fill above 0.8.
    host.Send(KeyChange{Key::E, true});
    Run(0.3);
    EXPECT_GT(FillOf(SellHeld), 0.8f);
    MovePlayerTo({});
    Run(1);
    EXPECT_EQ(Scene::FindByName(SellHeld), nullptr);
    // E is still down on the return. Had the earlier progress been kept, this second would have
    // completed the sale; instead the hold starts over and needs the 0.8 seconds below as well.
    WalkIn();
    EXPECT_EQ(Pets().Pets().size(), 1u);
    Run(0.8);
    EXPECT_TRUE(Pets().Pets().empty());
}

TEST_F(PetSellZoneTest, OnAPhoneOnlyAFingerThatStaysOnThePromptSells)
{
    host.facts.isMobile = true;
    // The restart builds the scene again with the host reporting a phone.
    Restart();
    Hatch("dog");
    WalkIn();
    Hold(Key::F, 2);
    const Vec2 prompt = ScreenPointOf(SellAll);
    host.Send(TouchChange{0, TouchPhase::Began, prompt});
    Run(0.5);
    EXPECT_GT(FillOf(SellAll), 0);
    // The finger slides off the prompt but stays on the screen, and two more seconds of touching
    // must not sell. The F key held earlier has no effect on a phone either.
    host.Send(TouchChange{0, TouchPhase::Moved, {5, 5}});
    Run(2);
    host.Send(TouchChange{0, TouchPhase::Ended, {5, 5}});
    Step();
    EXPECT_EQ(wallet->Cash(), 400);

    host.Send(TouchChange{0, TouchPhase::Began, prompt});
    Run(1.6);
    EXPECT_EQ(wallet->Cash(), 500);
}

TEST_F(PetSellZoneTest, TakesOverTheShopsOwnSpotWithItsRadius)
{
    // The installed zone is removed first, with a frame for it to go, so that EnsureRuntimeZone
    // has to make one on the shop's own spot.
    Scene::Find<PetSellZone>()->DestroyComponent();
    Step();
    ProximitySpot& upgrades = Named("BasicZoneYellow").Add<ProximitySpot>();
    upgrades.detectionRadius = 0;

    const PetSellZone* zone = PetSellZone::EnsureRuntimeZone();
    EXPECT_EQ(&zone->Owner(), &upgrades.Owner());
    // A radius of 0 is taken over as 0.1, the least the zone accepts.
    EXPECT_EQ(zone->DetectionRadius(), 0.1f);
    EXPECT_FALSE(upgrades.IsEnabled());

    // A second call returns the same zone and switches the old spot off again, so repeated calls
    // are harmless to the set-up.
    upgrades.SetEnabled(true);
    EXPECT_EQ(PetSellZone::EnsureRuntimeZone(), zone);
    EXPECT_FALSE(upgrades.IsEnabled());
}

TEST_F(PetSellZoneTest, ABrokenMainPromptIsReportedAndTriedAgainAtTheNextVisit)
{
    // The prompts are cloned from the main panel and their texts are found by name, so renaming
    // the value text makes the cloning fail. This callback comes after the installer's.
    application.afterScene.emplace_back([] { InteractionPanel::Instance()->valueText->Owner().SetName("Other"); });
    Restart();
    WalkIn();
    EXPECT_FALSE(Scene::Find<PetSellZone>()->PromptsReady());
    EXPECT_TRUE(log.Contains("[PetSellZone] Failed to clone the InteractionPanel template."));

    InteractionPanel::Instance()->valueText->Owner().SetName("ValueText");
    // The player has to leave and a frame has to pass before coming back counts as a new visit,
    // which is when the prompts are tried again.
    MovePlayerTo({});
    Step();
    WalkIn();
    EXPECT_EQ(Reading(SellHeld), "No pet selected $0");
}

TEST_F(PetSellZoneTest, ThePromptsStandAtTheirAuthoredPlacesWithTheirCardsANarrowGapApart)
{
    // The field keeps its meaning, each prompt's distance from the prompt point, while the cards, however wide, meet
    // about that point with a gap of their own between them.
    for (const float spacing : {0.5f, 0.82f, 1.6f}) {
        SCOPED_TRACE(spacing);
        // Sets the spacing in the newly built scene, before the player walks in and the prompts
        // appear. The value is captured by copy.
        application.afterScene.emplace_back(
            [spacing] { Scene::Find<PetSellZone>()->promptHorizontalSpacing = spacing; });
        Restart();
        Hatch("dog");
        WalkIn();
        const Object& root = Named("PetSellInteractionPrompts");
        // Positions under the root are in its local units; multiplying by its scale turns them
        // into metres.
        const float scale = root.LocalScale().x;
        EXPECT_FLOAT_EQ(Named(SellHeld).LocalPosition().x, -spacing);
        EXPECT_FLOAT_EQ(Named(SellAll).LocalPosition().x, spacing);

        // The inner corners of the bottom edges, in the prompts' common space.
        const Mat4 toRoot = glm::inverse(root.WorldMatrix());
        // Returns the bottom corner of a card on the side facing the other card: the right one for
        // the held pet's prompt, the left one for the other.
        const auto innerCorner = [&](std::string_view prompt, bool right) {
            const RectTransform& card = *Named(prompt).FindChild("Interaction")->Get<RectTransform>();
            const Rect rect = card.LocalRect();
            return Vec3(toRoot * Vec4(card.Owner().ToWorld({right ? rect.max.x : rect.min.x, rect.min.y, 0}), 1));
        };
        const Vec3 left = innerCorner(SellHeld, true);
        const Vec3 right = innerCorner(SellAll, false);
        // Each inner corner lies half the gap from the middle, whatever the spacing of the prompts
        // is.
        EXPECT_NEAR(left.x * scale, -PromptCard::GapInMetres / 2, 1e-3f);
        EXPECT_NEAR(right.x * scale, PromptCard::GapInMetres / 2, 1e-3f);
        EXPECT_NEAR(left.y, right.y, 1e-3f);
        // Takes this round's callback off again, so the next restart sets only its own spacing.
        application.afterScene.pop_back();
    }
}
