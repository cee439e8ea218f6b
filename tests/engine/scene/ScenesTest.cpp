/*
 * Checks the way from JSON assets to living objects: loading and unloading scenes, building
 * objects from templates, resolving references, sharing configs and reporting content errors. The
 * fixture writes a small set of assets that refer to one another, and single tests add their own.
 * Scene requests take effect in a later Step, so the tests queue them, step, and then look at the
 * found objects, at Probe's journal and at the error log. Journal entries show the order of
 * callbacks, and an empty journal shows that nothing woke.
 */
#include "engine/assets/ConfigAsset.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Template.h"

#include <fmt/core.h>

using testing::HasSubstr;

namespace {

// An interface that is not a component, so that a reference field can ask for whatever component
// on an object implements it.
struct IShiny {
    virtual ~IShiny() = default;
};

struct Paint : ConfigAsset {
    Colour colour;
    CONFIG(Paint, ConfigAsset, colour);
};

// Derives from Paint so that one asset, such as Red, can be asked for by its base type and by its
// own.
struct Gloss : Paint {
    float shine = 0;
    CONFIG(Gloss, Paint, shine);
};

// Has a field of each kind that the loader must fill: enum, text, number, object, interface,
// config, template and action list. As a Probe it also writes its callbacks to the journal.
struct Lamp : Probe, IShiny {
    enum class Mode { STEADY, BLINKING };

    Mode m_mode = Mode::STEADY;
    std::string m_id;
    int m_watts = 40;
    Ref<SceneObject> m_glow;
    Ref<IShiny> m_twin;
    AssetRef<Paint> m_paint;
    Template<Lamp> m_spare;
    ActionList m_onLit;

    void CheckContent() const override
    {
        // The exception carries only the complaint; the loader puts the file and component in
        // front, as in "Bad.json: components.Lamp: a lamp cannot make power".
        if (m_watts < 0) {
            throw ContentError("a lamp cannot make power");
        }
    }

    void Blink(int times, bool fast) { Note(fmt::format("Blink{}{}", times, fast ? "Fast" : "")); }

    // Content names these fields without the prefix: "watts" fills m_watts.
    COMPONENT(Lamp, Probe, m_mode, m_id, m_watts, m_glow, m_twin, m_paint, m_spare, m_onLit);
    METHODS(Blink);
};

class SceneFiles : public EngineTest {
protected:
    SceneFiles()
    {
        WriteAsset("Scenes/Deep/Room.json", R"({ "wakeOrder": ["#C"], "objects": [
            { "name": "A", "components": { "Probe": {} }, "children": [{ "name": "B", "components": { "Probe": {} } }] },
            { "name": "C", "components": { "Probe": {} } } ] })");
        WriteAsset("Scenes/Yard.json", R"({ "objects": [] })");
        WriteAsset("Red.json", R"({ "type": "Gloss", "colour": "#FF0000", "shine": 2 })");
        // "${id}_lamp" splices a parameter into text, so "plain" gives "plain_lamp", while
        // "$watts" stands for the whole value and stays a number.
        WriteAsset(
            "Lamp.json", R"({ "params": { "id": "plain", "watts": 60 }, "position": [0, 2, 0],
            "components": { "Lamp": { "id": "${id}_lamp", "watts": "$watts", "glow": "/Bulb/Glow", "paint": "Red" } },
            "children": [{ "name": "Bulb", "children": [{ "name": "Glow" }, { "name": "Dust" }] }] })");
        // Passes on an id but no watts, so a lamp on a porch keeps the default of 60.
        WriteAsset(
            "Porch.json", R"({ "children": [{ "template": "Lamp", "with": { "id": "porch" } }] })");
    }
};

TEST_F(SceneFiles, AllWakeInTheAuthoredOrderBeforeAnyStarts)
{
    Scenes::Load("Room");
    // Load only queues the request; the scene exists after the next Step.
    EXPECT_FALSE(Scenes::Find("Room"));
    Step();
    // C is named in the wake order and so comes first; the others follow in file order, parents
    // before children. Only the start is compared, since later callbacks such as Update follow.
    EXPECT_THAT(Probe::Take(),
        testing::StartsWith(
            "C.Awake C.Enable A.Awake A.Enable B.Awake B.Enable C.Start A.Start B.Start"));
    EXPECT_EQ(Scenes::GetActive()->GetName(), "Room");
}

TEST_F(SceneFiles, ASceneCanBeUnloadedAndLoadedAgainBackToBack)
{
    Scenes::Load("Room", LoadMode::ADDITIVE);
    Step();
    // With 0 frames between them, the unload and the load are both pending in the same Step.
    for (const int framesBetween : { 1, 0 }) {
        const auto old = Scenes::FindObject("A/B");
        Scenes::Unload("Room");
        Step(framesBetween);
        Scenes::Load("Room", LoadMode::ADDITIVE);
        Step();
        EXPECT_FALSE(old);
        // A, B and C, once each: four or more would mean that the old copy had stayed.
        EXPECT_EQ(Scenes::FindComponents<Probe>().size(), 3);
    }
}

TEST_F(SceneFiles, OnlyMarkedRootsAndTheirChildrenSurviveASingleLoad)
{
    Scenes::Load("Room");
    Step();
    Scenes::FindObject("A")->SurviveSceneLoads();
    // D is marked but is a child of C, so it still goes down with its parent.
    Probe::Make("D", Scenes::FindObject("C"))->GetObject()->SurviveSceneLoads();
    Scenes::Load("Yard");
    // The missing scene is logged and does not undo the load of Yard queued before it.
    Scenes::Load("Nowhere");
    Step();
    EXPECT_EQ(Probe::Take("Destroy"), "C.Destroy D.Destroy");
    EXPECT_EQ(Scenes::FindObject("A/B")->GetScene(), Scenes::GetSurvivors());
    EXPECT_EQ(m_log.TakeErrors("there is no scene \"Nowhere\""), 1);
}

TEST_F(SceneFiles, AHeldBackLoadWaitsWithoutBlockingOthers)
{
    const auto load = Scenes::LoadInBackground("Room");
    load->AllowActivation(false);
    Scenes::Load("Yard", LoadMode::ADDITIVE);
    Step(10);
    // Ten frames are enough to load Room, but it stays at the ready mark, and the empty journal
    // shows that none of its probes woke.
    EXPECT_EQ(load->GetProgress(), SceneLoad::READY_PROGRESS);
    EXPECT_EQ(Probe::Take(), "");
    EXPECT_TRUE(Scenes::Find("Yard"));

    load->AllowActivation(true);
    Step();
    // Room was asked for as a single load, so activating it closes Yard, although Yard was opened
    // later.
    EXPECT_TRUE(load->IsDone() && Scenes::Find("Room") && !Scenes::Find("Yard"));
}

TEST_F(SceneFiles, NestedTemplatesTakeOverridesAndKeepTheirOwnReferences)
{
    // Override keys are paths inside the instance, "#Dust" searches for a name at any depth, and
    // null removes the object. Front's references to Back point at an object that comes later in
    // the list, so they can be resolved only once both are built.
    LoadObjects(R"([
        { "name": "Front", "template": "Porch", "layer": "UI", "overrides": {
            "Lamp": { "components": { "Lamp": { "mode": "BLINKING", "twin": "/Back/Lamp",
                "onLit": [{ "target": "#Back/Lamp", "call": "Lamp.Note", "with": "Called" },
                          { "target": "#Back/Lamp", "call": "Blink", "with": [3, true] },
                          { "target": "Bulb", "call": "SetActive", "with": false }] } } },
            "#Dust": null } },
        { "name": "Back", "template": "Porch" } ])");
    const auto front = Get<Lamp>("Front/Lamp");
    const auto back = Get<Lamp>("Back/Lamp");

    EXPECT_EQ(front->m_mode, Lamp::Mode::BLINKING);
    EXPECT_EQ(back->m_mode, Lamp::Mode::STEADY);
    EXPECT_EQ(front->m_id, "porch_lamp");
    EXPECT_EQ(front->m_watts, 60);
    // "/Bulb/Glow" in Lamp.json starts at the root of that template's instance, not of the scene,
    // so each lamp finds its own glow.
    EXPECT_EQ(back->m_glow->GetPath(), "Back/Lamp/Bulb/Glow");
    EXPECT_EQ(front->m_twin.As<Lamp>(), back);
    EXPECT_EQ(front->m_paint, back->m_paint);
    // The layer was set on Front alone and reaches the glow three levels down.
    EXPECT_EQ(front->m_glow->GetLayer().GetName(), "UI");
    EXPECT_TRUE(Scenes::FindObject("Back/#Dust") && !Scenes::FindObject("Front/#Dust"));

    front->m_onLit.Send();
    EXPECT_THAT(
        Probe::Take(), testing::AllOf(HasSubstr("Lamp.Called"), HasSubstr("Lamp.Blink3Fast")));
    // The third action switched off Bulb, the parent of the glow; its target was a path relative
    // to the lamp.
    EXPECT_FALSE(front->m_glow->IsActiveInHierarchy());
}

TEST_F(SceneFiles, AnInstanceIsNamedAndPlacedBeforeItWakes)
{
    // The check runs inside Awake, so name and place must be set by then. The file says (0, 2, 0),
    // which the given position replaces.
    Probe::hooks["Lamp(Clone).Awake"] = [] {
        EXPECT_EQ(Scenes::FindObject("Lamp(Clone)")->GetPosition(), Vec3(1, 2, 3));
    };
    const auto lamp = Template<Lamp>("Lamp").Instantiate({ 1, 2, 3 }, {});
    EXPECT_EQ(Probe::Take(), "Lamp(Clone).Awake Lamp(Clone).Enable");
    EXPECT_EQ(lamp->m_id, "plain_lamp");
    EXPECT_THROW(Template<Lamp>().Instantiate(), ContentError);
}

TEST_F(SceneFiles, ConfigsAreSharedAndCheckedForTheirType)
{
    WriteAsset("Matt.json", R"({ "type": "Paint" })");
    EXPECT_EQ(Assets::Load<Paint>("Red"), Assets::Load<Gloss>("Red"));
    EXPECT_EQ(Assets::Load<Gloss>("Red")->shine, 2);
    // Matt is a plain Paint, so asking for the derived type finds nothing.
    EXPECT_FALSE(Assets::Find<Gloss>("Matt"));
    // The path would lead back to Red.json, but one with ".." in it is not accepted.
    EXPECT_FALSE(Assets::Find<Paint>("Scenes/../Red"));

    // A weak pointer does not keep the asset in use, so UnloadUnused may drop it; the strong
    // reference below keeps Red.
    const std::weak_ptr<Paint> unused = Assets::Load<Paint>("Matt");
    const auto used = Assets::Load<Paint>("Red");
    Assets::UnloadUnused();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(used, Assets::Load<Paint>("Red"));
}

/// A scene that closes takes along what only it held, at the end of its frame; what another scene
/// still holds stays the same object for whoever asks for it next.
TEST_F(SceneFiles, AssetsThatOnlyAClosedSceneHeldAreDroppedAtTheEndOfItsFrame)
{
    WriteAsset("Matt.json", R"({ "type": "Paint" })");
    for (const std::string_view scene : { "Scenes/Attic.json", "Scenes/Loft.json" }) {
        // Both scenes refer to the same Matt, so closing the first must leave it to the second.
        WriteAsset(scene, R"({ "objects": [{ "name": "L", "components": { "Lamp": {
            "paint": "Matt", "spare": "Lamp" } } }] })");
    }
    Scenes::Load("Attic", LoadMode::ADDITIVE);
    Scenes::Load("Loft", LoadMode::ADDITIVE);
    Step();
    const std::weak_ptr<Paint> matt = Scenes::FindComponents<Lamp>().front()->m_paint;
    // Nothing holds this one, yet it stays until a scene closes, because only a closing sets off
    // the clean-up.
    const std::weak_ptr<Paint> looseEnd = Assets::Load<Paint>("Red");
    Step();
    EXPECT_FALSE(looseEnd.expired()) << "no scene closed";

    Scenes::Unload("Attic");
    Step();
    EXPECT_TRUE(looseEnd.expired());
    // Loading again gives the very object that Loft's lamp still holds, not a second copy.
    EXPECT_EQ(matt.lock(), Assets::Load<Paint>("Matt"));

    Scenes::Unload("Loft");
    Step();
    EXPECT_TRUE(matt.expired());
}

TEST_F(SceneFiles, EveryMistakeIsNamedWithItsPlace)
{
    WriteAsset("Loop.json", R"({ "children": [{ "template": "Loop" }] })");
    const auto lamp = [](std::string_view fields) {
        return fmt::format(R"("components": {{ "Lamp": {{ {} }} }})", fields);
    };
    // Each pair holds the members of Bad.json and a part of the expected message. The second case
    // leaves its list open, so the closing brace added below breaks the syntax. "Porch" fails as a
    // spare because its lamp sits on a child, not on the root.
    const std::pair<std::string, std::string> cases[] {
        { R"("colour": 1)", "Bad.json: colour: unknown member" },
        { R"("position": [1, 2)", "Bad.json: parse error at line 1" },
        { R"("position": [1, 2])", "Bad.json: position: expected 3 items" },
        { R"("layer": "Sky")", "layer: unknown layer \"Sky\"" },
        { R"("tag": "Hero")", "tag: unknown tag \"Hero\"" },
        { R"("components": { "Paint": {} })", "components.Paint: not a component" },
        { R"("template": "Loop")", "Loop: it contains itself" },
        { R"("template": "Lamp", "with": { "volts": 1 })",
            "with.volts: Lamp.json has no such parameter" },
        { R"("template": "Lamp", "overrides": { "Bulb/Wire": {} })",
            "overrides.Bulb/Wire: there is no such object" },
        { lamp(R"("volts": 1)"), "Bad.json: components.Lamp.volts: unknown field" },
        { lamp(R"("watts": 1.5)"), "watts: expected a whole number" },
        { lamp(R"("watts": -1)"), "Bad.json: components.Lamp: a lamp cannot make power" },
        { lamp(R"("mode": "OFF")"), "mode: \"OFF\" is not one of STEADY, BLINKING" },
        { lamp(R"("glow": "Bulb")"), "glow: there is no object \"Bulb\"" },
        { lamp(R"("twin": "A")") + R"(, "children": [{ "name": "A" }])",
            "twin: there is no IShiny on \"A\"" },
        { lamp(R"("glow": "#A")") + R"(, "children": [{ "name": "A" }, { "name": "A" }])",
            "more than one object" },
        { lamp(R"("paint": "Blue")"), "paint: there is no Paint at \"Blue\"" },
        { lamp(R"("paint": { "shine": 1 })"), "paint.shine: unknown field" },
        { lamp(R"("spare": "Porch")"), "spare: the root of \"Porch\" has no Lamp" },
        { lamp(R"("onLit": [{ "target": ".", "call": "Dim" }])"),
            "onLit[0]: nothing on \"Bad\" has the method \"Dim\"" },
        { lamp(R"("onLit": [{ "target": ".", "call": "Blink", "with": 3 }])"),
            "onLit[0].with: the method takes two arguments, given as a list of two" },
    };
    for (const auto& [members, complaint] : cases) {
        WriteAsset("Bad.json", '{' + members + '}');
        // The same file name is used for each case, so what was loaded for the last one has to go
        // before the new text can count.
        Assets::UnloadUnused();
        EXPECT_THAT([] { Template<>("Bad").Instantiate(); },
            testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
    }
    // Lamps write to the journal when they wake, so an empty one shows that every mistake was
    // found before any Awake.
    EXPECT_EQ(Probe::Take(), "");
}

} // namespace
