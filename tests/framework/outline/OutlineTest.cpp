/*
 * Renders outlined objects and compares pixels with the expected colours. The parameterised tests
 * put one cube half behind a wall and sample four points for each outline mode, once for each of
 * three component names. The plain colours are unlit, so each sampled pixel tells which object was
 * drawn there. The last test outlines an animated figure and looks at its mesh data as well as the
 * picture.
 */
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/outline/MeshOutline.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace {

constexpr std::string_view WALL = "#FF0000";
constexpr std::string_view LINE = "#00FF00";
constexpr std::string_view BODY = "#FFFFFF";
constexpr std::string_view SKY = "#000000";

/// A cube whose right half is behind a wall, under each kind of outline.
class Outlines : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    // The doubled braces are literal ones for fmt; the single pair takes the component name from
    // the test parameter. The view is 10 units high at z = 0, so 200 pixels make 20 to the unit.
    // The cube's front face lies there from x = -2 to 2, or pixels 60 to 140. The wall begins at x
    // = 0 and, being nearer the camera, covers the whole right half of the picture.
    Ref<OutlineBase> Show()
    {
        m_engine.SetScreenSize({ 200, 200 });
        LoadObjects(fmt::format(R"([
            {{ "name": "Eye", "tag": "MainCamera", "position": [0, 0, -10], "components": {{
                "Camera": {{ "fieldOfView": 53.13, "background": "#000000" }} }} }},
            {{ "name": "Wall", "position": [2, 0, -4], "scale": [4, 8, 0.1], "components": {{
                "MeshRenderer": {{ "mesh": "Shapes/Cube",
                    "materials": [{{ "shading": "UNLIT", "colour": "#FF0000" }}] }} }} }},
            {{ "name": "Box", "position": [0, 0, 2], "scale": 4,
              "children": [{{ "name": "Empty", "components": {{ "MeshRenderer": {{}} }} }}],
              "components": {{
                "MeshRenderer": {{ "mesh": "Shapes/Cube", "materials": [{{ "shading": "UNLIT" }}] }},
                "{}": {{ "outlineColor": "#00FF00", "outlineWidth": 80 }} }} }}])",
            GetParam()));
        return Get<OutlineBase>("Box");
    }

    /// Beside the cube and on it, in the open and then behind the wall.
    static void ExpectRow(std::array<std::string_view, 4> colours)
    {
        // The step comes first so that a change of mode or of the scene has reached the picture
        // before it is captured.
        Step();
        const Picture picture = Graphics::Capture();
        // The cube ends at 2 units, so the outer points lie a quarter unit, or 5 pixels, beyond
        // its edges, where only an outline can differ from the background.
        const std::array<float, 4> places { -2.25f, -1, 1, 2.25f };
        for (size_t i = 0; i < places.size(); ++i) {
            const Vec2i point(Camera::Main()->WorldToScreenPoint({ places[i], 0, 0 }));
            EXPECT_THAT(picture.At(point.x, point.y), IsColour(colours[i])) << "at " << places[i];
        }
    }
};

TEST_P(Outlines, ShowWhatTheirModeAsksWhileEnabled)
{
    using enum OutlineBase::Mode;
    // Each row reads from left to right: beside the cube and on it in the open, then on it and
    // beside it behind the wall. OutlineHidden, for example, draws its line only at the last
    // point.
    const std::map<OutlineBase::Mode, std::array<std::string_view, 4>> rows {
        { OutlineAll, { LINE, BODY, WALL, LINE } },
        { OutlineVisible, { LINE, BODY, WALL, WALL } },
        { OutlineHidden, { SKY, BODY, WALL, LINE } },
        { OutlineAndSilhouette, { LINE, BODY, LINE, LINE } },
        { SilhouetteOnly, { SKY, BODY, LINE, WALL } },
    };
    const Ref<OutlineBase> outline = Show();
    for (const auto& [mode, row] : rows) {
        SCOPED_TRACE(EnumName(mode));
        outline->SetOutlineMode(mode);
        ExpectRow(row);
    }

    outline->SetOutlineMode(OutlineAll);
    // The child has a renderer without a mesh. Removing it while the outline is on must neither
    // fail nor change the picture.
    Scenes::FindObject("Box/Empty")->DestroyImmediately();
    ExpectRow(rows.at(OutlineAll));
    // Switching the component off must take its drawing away entirely, leaving the bare scene.
    outline->SetEnabled(false);
    ExpectRow({ SKY, BODY, WALL, WALL });
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Outlines, testing::Values("MeshOutline", "VXGameCore::MeshOutline", "Outline"));

using SkinnedOutlines = EngineTest;

TEST_F(SkinnedOutlines, SwellAlongTheirOwnNormalsAndAreDrawnInTheirPose)
{
    LoadObjects(R"([
        { "name": "Eye", "tag": "MainCamera", "position": [0, 1, -4], "components": {
            "Camera": { "background": "#000000" } } },
        { "name": "Figure", "template": "Models/People/Cowboy", "components": {
            "MeshOutline": { "outlineColor": "#00FF00", "outlineWidth": 20 } } }])");
    Step();
    const Picture picture = SaveScreenshot("skinned-outline");
    EXPECT_GT(std::ranges::count(picture.pixels, Pixel::From(*Colour::FromHex("#00FF00"))), 500);
    const auto parts = Get<MeshOutline>("Figure")->GetComponentsInChildren<SkinnedMeshRenderer>();
    // Without this check, a figure with no skinned parts would pass the loop below untested.
    ASSERT_FALSE(parts.empty());
    for (const Ref<SkinnedMeshRenderer>& part : parts) {
        const MeshData& data = part->GetMesh()->GetData();
        // Expects one default vector for each vertex, so no separate outline normals are stored
        // for skinned meshes.
        EXPECT_EQ(data.outlineNormals, std::vector<Vec3>(data.positions.size()));
    }
}

} // namespace
