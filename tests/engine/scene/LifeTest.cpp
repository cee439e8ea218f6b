/*
 * Checks which callbacks a component receives, and in what order, as it is made, switched,
 * destroyed and stepped through frames. Probes note their callbacks in one shared journal and can
 * run a hook inside a callback, which lets a test act in the middle of a frame. Taking the journal
 * also empties it, so an expectation covers what happened since the last take. The closing tests
 * turn to the clocks and to placement in the object tree.
 */
#include "engine/scene/Probe.h"

namespace {

using Life = EngineTest;

TEST_F(Life, WakesAtOnceAndStartsBeforeItsFirstUpdate)
{
    const auto probe = Probe::Make("A");
    // Awake and Enable have run before Make returns, whereas Start waits for the next frame and
    // comes once, ahead of the first Update.
    EXPECT_EQ(Probe::Take(), "A.Awake A.Enable");
    Step(2);
    EXPECT_EQ(Probe::Take(), "A.Start A.Update A.Update");

    probe->SetEnabled(false);
    Step();
    probe->SetEnabled(true);
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    Step();
    EXPECT_EQ(Probe::Take(), "A.Disable A.Enable A.Disable A.Enable A.Update");
}

TEST_F(Life, SleepsUntilItsFirstSwitchOn)
{
    const auto parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    Probe::Make("A", parent);
    // Destroyed before it ever woke, this probe must leave no entries, not even Destroy.
    Probe::Make("Never", parent)->GetObject()->Destroy();
    Step();
    EXPECT_EQ(Probe::Take(), "");

    // Switched on and off between two frames, A wakes but gets no Start. That is kept for the
    // first frame in which it is enabled, and Awake does not come again.
    parent->SetActive(true);
    parent->SetActive(false);
    Step();
    EXPECT_EQ(Probe::Take(), "A.Awake A.Enable A.Disable");
    parent->SetActive(true);
    Step();
    EXPECT_EQ(Probe::Take(), "A.Enable A.Start A.Update");
}

TEST_F(Life, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren)
{
    const auto parent = Probe::Make("Parent");
    const auto child = Probe::Make("Child", parent->GetObject());
    const auto late = Probe::Make("Late");
    Step();
    Probe::Take();

    Probe::hooks["Parent.Update"] = [&] { parent->GetObject()->Destroy(); };
    Probe::hooks["Child.Destroy"] = [&] { EXPECT_TRUE(parent); };
    late->GetObject()->Destroy(0.5f);
    Step();
    // All three finish their updates first. Then the whole tree is disabled before any of it is
    // destroyed, parent ahead of child.
    EXPECT_EQ(Probe::Take(),
        "Parent.Update Child.Update Late.Update Parent.Disable Child.Disable Parent.Destroy "
        "Child.Destroy");
    EXPECT_FALSE(parent || child);

    StepSeconds(0.4f);
    EXPECT_TRUE(late);
    StepSeconds(0.15f);
    EXPECT_FALSE(late);
}

TEST_F(Life, RemovingAComponentLeavesItsObject)
{
    const auto probe = Probe::Make("A");
    const auto object = probe->GetObject();
    // Remove is called in Start, yet Update still comes in that frame, because removal waits for
    // its end.
    Probe::hooks["A.Start"] = [&] { probe->Remove(); };
    Step(2);
    EXPECT_EQ(Probe::Take(), "A.Awake A.Enable A.Start A.Update A.Disable A.Destroy");
    EXPECT_FALSE(object->GetComponent<Component>());
}

TEST_F(Life, AnyCallbackMayEndItsOwnComponent)
{
    const std::function<void(Probe&)> endings[] {
        [](Probe& probe) { probe.RemoveImmediately(); },
        [](Probe& probe) { probe.GetObject()->DestroyImmediately(); },
        [](Probe& probe) { probe.GetObject()->GetRoot()->DestroyImmediately(); },
    };
    for (const auto& end : endings) {
        for (const std::string callback :
            { "Awake", "Enable", "Start", "Update", "Disable", "Destroy" }) {
            const auto root = SceneObject::Create("Root");
            // With the root off, the probe does not wake as it is made, so the hook is in place
            // before Awake.
            root->SetActive(false);
            const auto probe = Probe::Make("A", root);
            Probe::hooks = { { "A." + callback, [&] { end(*probe); } } };
            root->SetActive(true);
            Step();
            // Disable and Destroy do not come by themselves, so in those cases the probe is still
            // alive and is destroyed here to bring them on.
            if (probe) {
                probe->GetObject()->Destroy();
            }
            Step();
            EXPECT_FALSE(probe) << callback;
            EXPECT_EQ(Probe::Take("Destroy"), "A.Destroy") << callback;
        }
    }
}

TEST_F(Life, WhatIsSwitchedOffOrMadeInMidFrameIsNotUpdatedInIt)
{
    Probe::Make("A");
    const auto b = Probe::Make("B");
    Step();
    Probe::Take();
    Probe::hooks["A.Update"] = [&] {
        b->GetObject()->SetActive(false);
        Probe::Make("C");
    };
    Step();
    EXPECT_EQ(Probe::Take(), "A.Update B.Disable C.Awake C.Enable");
}

TEST_F(Life, ADeadReferenceIsLoggedAndTheFrameGoesOn)
{
    const auto gone = SceneObject::Create("Gone");
    gone->DestroyImmediately();
    const auto reusingItsSlot = SceneObject::Create("New");
    // The old reference must not equal one to an object made right after, or it would come to mean
    // the new object.
    EXPECT_NE(gone, reusingItsSlot);

    Probe::Make("A");
    Probe::Make("B");
    Probe::hooks["A.Update"] = [&] { gone->SetActive(false); };
    Step();
    EXPECT_EQ(Probe::Take("Update"), "A.Update B.Update");
    EXPECT_EQ(m_log.TakeErrors(
                  "Probe on \"A\" failed in Update: followed a dead reference to SceneObject"),
        1);
}

TEST_F(Life, FocusIsLostBeforeTheQuitAndOnlyOnce)
{
    Probe::Make("A");
    Probe::Take();
    m_engine.SetFocus(true);
    m_engine.Quit();
    m_engine.Quit();
    EXPECT_EQ(Probe::Take(), "A.Blur A.Quit");
}

class FrameProbe : public Probe {
    void FixedUpdate() override { Note("Fixed"); }
    void LateUpdate() override { Note("Late"); }

    COMPONENT(FrameProbe, Probe);
};

struct PhaseRecorder : EngineSystem {
    void OnPhase(FramePhase phase) override { Probe::journal.push_back(EnumName(phase)); }
};

// Both parameters are taken by value because the coroutine outlives the call; references to
// temporary arguments would dangle once it is suspended.
Routine NoteAfter(RoutineWait wait, std::string entry)
{
    co_await std::move(wait);
    Probe::journal.push_back(entry);
}

TEST_F(Life, AFrameKeepsItsOrder)
{
    Engine::System<PhaseRecorder>();
    const auto probe = SceneObject::Create("A")->AddComponent<FrameProbe>();
    // The routines are not started in the order they fall due, so the journal shows that the wait
    // decides and not the start.
    probe->StartRoutine(NoteAfter(EndOfFrame(), "end-of-frame"));
    probe->StartRoutine(NoteAfter(NextFrame(), "routine"));
    probe->StartRoutine(NoteAfter(NextFixedStep(), "fixed-routine"));
    probe->Remove();
    WriteAsset(
        "Scenes/Room.json", R"({ "objects": [{ "name": "B", "components": { "Probe": {} } }] })");
    Scenes::Load("Room", LoadMode::ADDITIVE);
    Probe::Take();

    // Fixed steps are 0.02 seconds long, so 0.025 holds exactly one and A.Fixed appears once. A
    // was removed beforehand, yet it goes through the whole frame and ends last.
    m_engine.RunFrame(0.025);
    EXPECT_EQ(Probe::Take(),
        "PLATFORM WINDOW INPUT POINTERS B.Awake B.Enable A.Start B.Start A.Fixed PHYSICS "
        "fixed-routine A.Update B.Update routine TWEENS NAVIGATION ANIMATION A.Late CAMERA_RIG "
        "EFFECTS LAYOUT AUDIO DRAWING end-of-frame A.Disable A.Destroy");
}

TEST_F(Life, TimeScaleSlowsFixedStepsAndAFreezeStopsTheGame)
{
    SceneObject::Create("A")->AddComponent<FrameProbe>();
    Time::SetScale(0.5f);
    // At half speed, 2.02 real seconds are 1.01 of game time, which holds 50 fixed steps of 0.02.
    StepSeconds(2.02f);
    EXPECT_EQ(std::ranges::count(Probe::journal, "A.Fixed"), 50);

    Probe::Take();
    m_engine.SetFrozen(true);
    StepSeconds(1);
    EXPECT_EQ(Probe::Take(), "");
    EXPECT_NEAR(Time::Now(), 1.01, 0.01);
    EXPECT_NEAR(Time::Real(), 3.02, 0.01);
}

TEST_F(Life, PlacementFollowsTheTreeAndSurvivesAChangeOfParent)
{
    const auto parent = SceneObject::Create("Parent");
    const auto child = SceneObject::Create("Child", parent);
    child->SetLocalPosition({ 0, 0, 1 });
    const uint32_t version = child->GetPlacementVersion();
    parent->SetPosition({ 10, 0, 0 });
    parent->SetEulerAngles({ 0, 90, 0 });
    parent->SetLocalScale(Vec3(2));
    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by 10 to (12,
    // 0, 0).
    EXPECT_THAT(child->GetPosition(), IsNear(Vec3(12, 0, 0), 1e-5f));
    EXPECT_NE(child->GetPlacementVersion(), version);

    child->SetParent({});
    EXPECT_THAT(child->GetLocalPosition(), IsNear(Vec3(12, 0, 0), 1e-5f));
    EXPECT_THAT(child->GetForward(), IsNear(Maths::RIGHT, 1e-5f));
    EXPECT_EQ(child->GetLocalScale(), Vec3(2));

    // Keeping a world placement under a parent of zero scale would mean dividing by zero, so the
    // local values must at least stay finite.
    parent->SetLocalScale(Vec3(0));
    child->SetParent(parent);
    EXPECT_TRUE(
        Maths::IsFinite(child->GetLocalPosition()) && Maths::IsFinite(child->GetLocalScale()));
    // The child already hangs below the parent, so this would close a loop in the tree.
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
}

} // namespace
