/*
 * Follows objects and components from creation to quitting: callback order, activation,
 * destruction, persistence, searches, copying, failed starts and transforms. Witness components
 * write each callback with their object's name into the fixture's diary, and the tests compare the
 * whole diary, so that a callback too many fails as surely as a missing one. Entries empties the
 * diary, and each comparison through it covers only what happened since the last.
 */
#include "engine/core/data.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/single_instance.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/preferences.hpp"
#include "tests/support/engine_test.hpp"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Diary = std::vector<std::string>;

/// Writes its callbacks into a diary.
class Witness : public Component {
public:
    Diary* diary = nullptr;
    // Runs inside Tick after the note, so a test can destroy or throw in the middle of a frame.
    std::function<void()> onTick;

private:
    void Note(const std::string& what) const { diary->push_back(Owner().Name() + ' ' + what); }
    void Wake() override { Note("wake"); }
    void OnEnabled() override { Note("on"); }
    void Begin() override { Note("begin"); }
    void LateTick() override { Note("late"); }
    void OnDisabled() override { Note("off"); }
    void OnDestroyed() override { Note("gone"); }
    void OnQuit() override { Note("quit"); }

    void Tick() override
    {
        Note("tick");
        if (onTick)
            onTick();
    }
};

class EarlyWitness final : public Witness {
public:
    // Lower numbers go first; the plain Witness beside it shows where the default stands.
    static constexpr int ExecutionOrder = -5;
};

class Lifecycle : public EngineTest {
protected:
    template <typename T = Witness>
    T& Watch(Object& object)
    {
        // The diary must be set in the initializer: on an active object Wake and OnEnabled run
        // before Add returns, and Note would find a null pointer.
        return object.Add<T>([this](T& witness) { witness.diary = &diary; });
    }

    Diary Entries() { return std::exchange(diary, {}); }

    Diary diary;
};

TEST_F(Lifecycle, ASceneIsBuiltAsleepAndRunsInExecutionOrder)
{
    LoadScene([&] {
        Watch(Object::Create("a"));
        Watch<EarlyWitness>(Object::Create("b"));
        EXPECT_THAT(diary, IsEmpty());
    });
    // Though created second, b leads in each phase. Waking and enabling go together for one
    // component, while every Begin comes before the first Tick.
    EXPECT_THAT(Entries(), ElementsAre("b wake", "b on", "a wake", "a on", "b begin", "a begin", "b tick", "a tick",
                                       "b late", "a late"));

    Watch<EarlyWitness>(Object::Create("c"));
    EXPECT_THAT(Entries(), ElementsAre("c wake", "c on"));
    Step();
    // Once the scene runs, c wakes at once but begins in the next frame, ahead of all ticks. It
    // shares b's order and follows it as the later one.
    EXPECT_THAT(Entries(), ElementsAre("c begin", "b tick", "c tick", "a tick", "b late", "c late", "a late"));
}

TEST_F(Lifecycle, AComponentWakesAtItsFirstActivationAndBeginsOnce)
{
    Object& parent = Object::Create("parent");
    parent.SetActive(false);
    Watch(parent.CreateChild("a"));
    Step();
    EXPECT_THAT(Entries(), IsEmpty());

    parent.SetActive(true);
    Step();
    EXPECT_THAT(Entries(), ElementsAre("a wake", "a on", "a begin", "a tick", "a late"));
    for (const bool active : {false, true, false, true})
        parent.SetActive(active);
    Step();
    // Four switches give four notes, with no second wake or begin.
    EXPECT_THAT(Entries(), ElementsAre("a off", "a on", "a off", "a on", "a tick", "a late"));
}

TEST_F(Lifecycle, DestructionWaitsForTheFrameAndKillsReferences)
{
    const Ref<Object> parent = Object::Create("parent");
    const Ref<Witness> child = Watch(parent->CreateChild("a"));
    child->onTick = [&] {
        // The child is marked twice, by itself and through its parent, yet it still gets its
        // LateTick and is taken down once, at the end of the frame.
        child->Owner().Destroy();
        parent->Destroy();
    };
    Step();
    EXPECT_THAT(Entries(), ElementsAre("a wake", "a on", "a begin", "a tick", "a late", "a off", "a gone"));

    // New objects may reuse the memory of the dead ones, so a Ref has to tell the present occupant
    // from the one it was made for.
    Object::Create("takes the freed slots").Add<Component>();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Owner(), std::logic_error);
    EXPECT_EQ(Scene::ObjectCount(), 1);
}

TEST_F(Lifecycle, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn)
{
    expectsExceptions = true;
    Watch(Object::Create("a")).onTick = [] { throw std::runtime_error("boom"); };
    Watch(Object::Create("b"));
    Step();
    EXPECT_THAT(diary, testing::Contains("b tick"));
    EXPECT_TRUE(log.Contains("Exception in a: boom"));
}

TEST_F(Lifecycle, PersistentObjectsSurviveSceneLoadsAndGoLastAtQuit)
{
    Watch(Object::Create("kept")).Owner().MakePersistent();
    const Ref<Object> old = Object::Create("old");
    LoadScene([&] { Watch(Object::Create("new")); });
    EXPECT_FALSE(old);

    // Drops the notes from waking and ticking, so that those of quitting stand alone.
    Entries();
    Quit();
    // All hear OnQuit before anything is taken down; then the scene's objects go, and the
    // persistent one last, although it was created first.
    EXPECT_THAT(Entries(), ElementsAre("kept quit", "new quit", "new off", "new gone", "kept off", "kept gone"));
}

TEST_F(Lifecycle, SearchesSeeDerivedClassesAndNeverTemplates)
{
    Watch(Object::CreateTemplate("stored"));
    Object& hidden = Watch(Object::Create("hidden")).Owner();
    hidden.SetActive(false);
    Witness& early = Watch<EarlyWitness>(Object::Create("shop").CreateChild("door"));
    early.Owner().SetTag("Door");

    // Passes over the template and the inactive object and finds an EarlyWitness when asked for
    // its base. Including inactive ones adds hidden, but still not the template.
    EXPECT_EQ(Scene::Find<Witness>(), &early);
    EXPECT_THAT(Scene::FindAll<Witness>(Inactive::Include), ElementsAre(hidden.Get<Witness>(), &early));
    EXPECT_EQ(Scene::FindByName("shop/door"), &early.Owner());
    EXPECT_EQ(Scene::FindByTag("Door"), &early.Owner());
    // A path has to match whole names, so the tails "hop/door" and "oor" find nothing; the other
    // two are inactive and a template.
    for (const char* name : {"hop/door", "oor", "hidden", "stored"})
        EXPECT_EQ(Scene::FindByName(name), nullptr) << name;
}

class Lonely final : public Component, public SingleInstance<Lonely> {
    void Wake() override { ClaimInstance(); }
};

TEST_F(Lifecycle, TheFirstInstanceWinsAndNoneOutlivesItsRun)
{
    const Lonely& first = Object::Create("first").Add<Lonely>();
    const Ref<Object> second = Object::Create("second").Add<Lonely>().Owner();
    Step();
    EXPECT_EQ(Lonely::Instance(), &first);
    // The later claimant loses its whole object, not just the component.
    EXPECT_FALSE(second);
    Restart();
    // The instance must not carry over into the next run, where it would point at a dead
    // component.
    EXPECT_EQ(Lonely::Instance(), nullptr);
    EXPECT_EQ(Time::Frame(), 0);
}

class Links final : public Component {
public:
    std::vector<Ref<Object>> objects;
    Ref<Witness> witness;
    Event<> Changed;
    // Shows whether a copy already stands in its place when Wake runs.
    Vec3 wokeAt;

private:
    void Wake() override { wokeAt = Owner().Position(); }
};

TEST_F(Lifecycle, ACopyPointsAtItsOwnTreeAndKeepsOutsideReferences)
{
    Object& outside = Object::Create("outside");
    Object& stored = Object::CreateTemplate("Thing");
    Links& links = stored.Add<Links>();
    links.witness = Watch(stored.CreateChild("a"));
    // One reference each to the root of the tree, to a child in it and to an object outside: the
    // first two must be redirected in a copy, the third kept.
    links.objects = {stored, links.witness->Owner(), outside};
    links.Changed.Subscribe(outside, [] {});
    // Components of a template do not wake.
    EXPECT_THAT(diary, IsEmpty());

    Object& copy = Instantiate(*FindTemplate("Thing"), {1, 2, 3}, {});
    const Links& copied = *copy.Get<Links>();
    EXPECT_THAT(copied.objects, ElementsAre(&copy, copy.FindChild("a"), &outside));
    EXPECT_EQ(&copied.witness->Owner(), copy.FindChild("a"));
    EXPECT_EQ(copied.wokeAt, Vec3(1, 2, 3));
    // Listeners stay with the original; a copy starts with none.
    EXPECT_FALSE(copied.Changed.HasListeners());
    EXPECT_THAT(Entries(), ElementsAre("a wake", "a on"));

    // Copying a component copies the object that owns it, here below the first copy, and its
    // reference leads to the new child "a".
    const Links& second = Instantiate(copied, &copy);
    EXPECT_EQ(second.witness->Owner().Path(), "Thing/Thing/a");
    EXPECT_EQ(Ref(links.witness)->Owner().Parent(), &stored);
}

class NeedsContent final : public Component {
    // Looks up a field that the object lacks, which raises a ContentError.
    void Begin() override { Data::Parse("{}", "content/x.json")["price"]; }
};

TEST_F(Lifecycle, BrokenContentStopsTheStartAndLeavesTheSaveAlone)
{
    Preferences::SetInt("gold", 1);
    // Quitting saves the 1 that the last line of the test expects.
    Quit();
    application.buildScene = [] {
        Preferences::SetInt("gold", 2);
        // Even an explicit Flush must not reach the save while the start can still fail.
        Preferences::Flush();
        Object::Create("shop").Add<NeedsContent>();
    };
    // Unlike an ordinary exception in a callback, which is logged, this one leaves Start.
    EXPECT_THROW(Start(), ContentError);

    application.buildScene = {};
    Restart();
    EXPECT_EQ(Preferences::GetInt("gold"), 1);
}

TEST_F(Lifecycle, TransformsComposeAndSurviveReparenting)
{
    Object& parent = Object::Create("parent");
    Object& child = parent.CreateChild("child", {0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Euler(0, 90, 0));
    parent.SetLocalScale(2);
    // (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) by the yaw of 90 and moves by 10 to x =
    // 12.
    EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-5f);
    EXPECT_LT(Distance(child.ToLocal(child.ToWorld({1, 2, 3})), {1, 2, 3}), 1e-5f);

    child.SetParent(nullptr, Keep::WorldPose);
    // Without its parent the child keeps position, turn and scale, so one step forward still
    // covers 2 units, from 12 to 14.
    EXPECT_LT(Distance(child.ToWorld(WorldForward), {14, 0, 0}), 1e-5f);
    EXPECT_THROW(parent.SetParent(&parent.CreateChild("loop")), std::logic_error);
}

} // namespace
