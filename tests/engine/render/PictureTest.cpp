/*
 * Draws small scenes and checks pixels, draw calls and triangle counts. Scenes are written as JSON
 * and loaded beside a main camera that shows one unit at the origin as 20 pixels. Reading a pixel
 * by its world position captures a new picture, so a change to the scene shows in the next check,
 * and statistics read afterwards belong to that picture. Render textures, overlay cameras and
 * directly submitted meshes are judged by the same colour comparisons.
 */
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Occluder.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/TriangleBatch.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

#include <fmt/core.h>
#include <regex>

namespace {

constexpr std::string_view BLACK = "#000000";
constexpr std::string_view RED = "#FF0000";
constexpr std::string_view GREEN = "#00FF00";
constexpr std::string_view WHITE = "#FFFFFF";

/// A camera on black, ten units before the origin, that sees ten units across there.
class Pictures : public EngineTest {
protected:
    // `objects` is one or more JSON objects parted by commas; it may not be empty, because a comma
    // stands before it. It goes in as a format argument, so its braces stay single while the
    // camera's are doubled. The view at the origin is 2 * 10 * tan(53.13 / 2) = 10 units across,
    // and objects on layers other than Default are left out.
    void Show(std::string_view objects)
    {
        m_engine.SetScreenSize({ 200, 200 });
        LoadObjects(fmt::format(R"([{{ "name": "Eye", "tag": "MainCamera", "position": [0, 0, -10],
            "components": {{ "Camera": {{ "fieldOfView": 53.13, "background": "#000000",
                "cullingMask": ["Default"] }} }} }}, {}])",
            objects));
    }

    /// `more` is further members of the object, each followed by a comma.
    static std::string Cube(
        std::string_view name, std::string_view colour, std::string_view more = "")
    {
        // Unlit shading draws the given colour whatever the light, so tests can compare exact
        // values.
        return fmt::format(R"({{ "name": "{}", {} "components": {{ "MeshRenderer": {{
            "mesh": "Shapes/Cube", "materials": [{{ "shading": "UNLIT", "colour": "{}" }}] }} }} }})",
            name, more, colour);
    }

    // Gives the colour seen in the direction of `world`, which is that of the nearest surface
    // there and not always of what lies at the point itself. Each call captures anew, with the
    // main camera as it then stands.
    static Pixel At(Vec3 world)
    {
        const Vec2i point(Camera::Main()->WorldToScreenPoint(world));
        return Graphics::Capture().At(point.x, point.y);
    }
};

TEST_F(Pictures, CameraConversionsAgreeWithEachOtherAndWithThePixels)
{
    Show(Cube("Box", "#F2665C", R"("position": [3, 2, 0],)"));
    const Ref<Camera> camera = Camera::Main();
    // From the middle at pixel 100, x is 100 + 3 * 20 = 160 and y is 100 + 2 * 20 = 140. The third
    // number is the depth, ten units from the camera.
    EXPECT_THAT(camera->WorldToScreenPoint({ 3, 2, 0 }), IsNear(Vec3(160, 140, 10), 0.01f));
    EXPECT_THAT(Graphics::Capture().At(160, 140), IsColour("#F2665C", 1));
    EXPECT_THAT(Graphics::Capture().At(40, 140), IsColour(BLACK));

    camera->GetObject()->SetEulerAngles({ -5, 10, 30 });
    const Vec3 screen = camera->WorldToScreenPoint({ 3, 2, 0 });
    EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsNear(Vec3(3, 2, 0), 0.001f));
    // The camera has turned but still stands at (0, 0, -10), so its ray to (3, 2, 0) runs along
    // (3, 2, 10).
    EXPECT_THAT(
        camera->ScreenPointToRay(screen).direction, IsNear(glm::normalize(Vec3(3, 2, 10)), 0.001f));
    EXPECT_THAT(At({ 3, 2, 0 }), IsColour("#F2665C"));
    EXPECT_THAT(
        camera->WorldToViewportPoint({ 3, 2, 0 }), IsNear(screen / Vec3(200, 200, 1), 1e-4f));
    EXPECT_THAT(
        camera->ViewportToWorldPoint(screen / Vec3(200, 200, 1)), IsNear(Vec3(3, 2, 0), 0.001f));

    // Asked again once the view has narrowed and the screen has widened, it answers for them.
    camera->SetFieldOfView(30);
    EXPECT_THAT(camera->ScreenToWorldPoint(camera->WorldToScreenPoint({ 3, 2, 0 })),
        IsNear(Vec3(3, 2, 0), 0.001f));
    m_engine.SetScreenSize({ 300, 200 });
    EXPECT_THAT(camera->ScreenToWorldPoint(camera->WorldToScreenPoint({ 3, 2, 0 })),
        IsNear(Vec3(3, 2, 0), 0.001f));
}

TEST_F(Pictures, EdgesAreSmoothedUnlessSamplingIsTurnedDown)
{
    Show(Cube("Box", RED, R"("rotation": [0, 0, 30], "scale": 5,)"));
    // Unlit red on black gives red values of 255 or 0 except where an edge is blended, so the
    // values between count the smoothed pixels. Each call captures again and picks up the changed
    // setting.
    const auto countBlends = [] {
        return std::ranges::count_if(
            Graphics::Capture().pixels, [](Pixel pixel) { return pixel.r > 30 && pixel.r < 225; });
    };
    EXPECT_GT(countBlends(), 100);
    Graphics::Settings().samples = 1;
    EXPECT_EQ(countBlends(), 0);
}

TEST_F(Pictures, LikeMeshesAreOneDrawCallUntilOneTakesItsOwnMaterial)
{
    Graphics::Settings().shadowResolution = 0;
    Show(fmt::format("{}, {}, {}, {}, {}", Cube("A", RED),
        Cube("B", RED, R"("position": [2, 0, 0],)"), Cube("Far", RED, R"("position": [50, 0, 0],)"),
        Cube("Masked", RED, R"("layer": "Item",)"), Cube("Off", RED, R"("active": false,)")));
    Graphics::DrawAndWait();
    // A and B share one call of 2 * 12 = 24 triangles. Far lies outside the ten-unit view, Masked
    // is on a layer the camera leaves out and Off is inactive.
    EXPECT_EQ(Graphics::GetStatistics().drawCalls, 1);
    EXPECT_EQ(Graphics::GetStatistics().triangles, 24);

    // GetMaterial gives B a material of its own, so A stays red. Half-opaque green over black
    // comes out as 255 * 0.5, which is 80 in hexadecimal.
    Get<Renderer>("B")->GetMaterial()->SetColour("_Color", { 0, 1, 0, 0.5f });
    EXPECT_THAT(At({ 0, 0, 0 }), IsColour(RED));
    EXPECT_THAT(At({ 2, 0, 0 }), IsColour("#008000"));

    Scenes::FindObject("A")->DestroyImmediately();
    EXPECT_THAT(At({ 0, 0, 0 }), IsColour(BLACK));
    EXPECT_EQ(Graphics::GetStatistics().triangles, 12);
}

TEST_F(Pictures, StillSceneryOfManyModelsIsDrawnAsOneMeshForEachMaterial)
{
    Graphics::Settings().shadowResolution = 0;
    // Cube writes no mesh but the cube, so the ball is written as one and its mesh name replaced
    // below.
    const std::string ball = Cube("Ball", RED, R"("position": [-3, 0, 0],)");
    Show(fmt::format(R"({{ "name": "Scenery", "children": [{}, {}, {}, {}] }})", Cube("A", RED),
        std::regex_replace(ball, std::regex("Shapes/Cube"), "Shapes/Sphere"),
        Cube("Green", GREEN, R"("position": [3, 0, 0],)"),
        Cube("Off", RED, R"("position": [0, 3, 0], "active": false,)")));
    // Models of one material, as those made by the art scripts are.
    const AssetRef<Material> shared = Get<Renderer>("Scenery/A")->GetSharedMaterial();
    Get<Renderer>("Scenery/Ball")->SetSharedMaterial(shared);
    const Ref<SceneObject> off = Scenes::FindObject("Scenery")->Find("Off");
    off->GetComponent<Renderer>()->SetSharedMaterial(shared);
    Graphics::DrawAndWait();
    // The ball differs from the red cube in its mesh and the green cube in its material, which
    // makes three calls.
    EXPECT_EQ(Graphics::GetStatistics().drawCalls, 3);

    // The step gives the new component a frame in which to join the models. The red cube and ball
    // then take one call and the green cube the other.
    Scenes::FindObject("Scenery")->AddComponent<StaticBatch>();
    Step();
    Graphics::DrawAndWait();
    EXPECT_EQ(Graphics::GetStatistics().drawCalls, 2);
    EXPECT_THAT(At({ 0, 0, 0 }), IsColour(RED));
    EXPECT_THAT(At({ -3, 0, 0 }), IsColour(RED));
    EXPECT_THAT(At({ 3, 0, 0 }), IsColour(GREEN));
    // What was off as the batch was made stays out of it.
    off->SetActive(true);
    EXPECT_THAT(At({ 0, 3, 0 }), IsColour(RED));
    Graphics::DrawAndWait();
    EXPECT_EQ(Graphics::GetStatistics().drawCalls, 3);

    // Of the joined mesh, a camera draws only what lies in sight: here the ball alone.
    Camera::Main()->GetObject()->SetPosition({ -3, 0, -3 });
    // Three units away the view is three units wide, from -4.5 to -1.5, so the cubes at x 0 and 3
    // fall outside it.
    EXPECT_THAT(At({ -3, 0, 0 }), IsColour(RED));
    EXPECT_EQ(Graphics::GetStatistics().drawCalls, 1);
    EXPECT_EQ(Graphics::GetStatistics().triangles,
        static_cast<int>(Mesh::Load("Shapes/Sphere")->GetData().indices.size() / 3));
}

TEST_F(Pictures, ACasterOutOfSightShadesTheFloorAndFogHidesIt)
{
    // The sun shines down at 45 degrees towards positive x, so the cloud at (-8, 8, 0) throws its
    // shadow on the origin.
    Show(R"({ "name": "Floor", "scale": [40, 0.1, 40],
              "components": { "MeshRenderer": { "mesh": "Shapes/Cube" } } },
            { "name": "Cloud", "position": [-8, 8, 0], "scale": 2,
              "components": { "MeshRenderer": { "mesh": "Shapes/Sphere" } } },
            { "name": "Sun", "components": { "Lighting": { "sunAngles": [45, 90, 0],
              "fogColour": "#00FF00", "fogStart": 1, "fogEnd": 5 } } })");
    Camera::Main()->GetObject()->SetPosition({ 0, 10, -1 });
    Camera::Main()->GetObject()->LookAt({});
    // Both points are read while the fog is still off. The sunny one lies three units aside in z,
    // clear of the shadow of a ball with a radius of one.
    const Pixel sunny = At({ 3, 0, 3 });
    const Pixel shaded = At({ 0, 0, 0 });
    EXPECT_GT(sunny.r, shaded.r + 40);
    EXPECT_GT(shaded.b, shaded.r) << "shade is cool";

    Get<Renderer>("Cloud")->SetCastsShadows(false);
    EXPECT_NEAR(At({ 0, 0, 0 }).r, sunny.r, 2);
    Camera::Main()->SetPostProcessing(true);
    EXPECT_LT(Graphics::Capture().At(1, 1).r, sunny.r - 15);
    Get<Lighting>("Sun")->fog = true;
    // The floor is about ten units from the camera, beyond the fog's end at 5, so the fog's colour
    // is all that is left.
    EXPECT_THAT(At({ 0, 0, 0 }), IsColour(GREEN));
}

TEST_F(Pictures, AnOccluderLeavesOutOnlyWhatItsWallHides)
{
    Graphics::Settings().shadowResolution = 0;
    // A wall eight units across round an opening of two, in a picture ten units across there.
    const auto wall = [](std::string_view name, Vec2 centre, Vec2 size) {
        // A depth of 0.2 puts the front at z -0.1, the `face` given to the occluder. The four
        // slabs together cover x and y from -4 to 4 except for -1 to 1.
        return Cube(name, "#2FB5AE",
            fmt::format(R"("position": [{}, {}, 0], "scale": [{}, {}, 0.2],)", centre.x, centre.y,
                size.x, size.y));
    };
    // Peeking overlaps the opening, Beside shows past the wall's right edge and Before stands in
    // front of it. Hidden lies wholly behind the solid part, so it alone may be left out.
    Show(fmt::format(R"({}, {}, {}, {},
        {{ "name": "Face", "components": {{ "Occluder": {{ "solid": [-4, -4, 4, 4],
            "opening": [-1, -1, 1, 1], "face": -0.1 }} }} }}, {}, {}, {}, {})",
        wall("Left", { -2.5f, 0 }, { 3, 8 }), wall("Right", { 2.5f, 0 }, { 3, 8 }),
        wall("Top", { 0, 2.5f }, { 2, 3 }), wall("Bottom", { 0, -2.5f }, { 2, 3 }),
        Cube("Peeking", RED, R"("position": [0.5, 0.5, 5], "scale": 3,)"),
        Cube("Beside", "#3E8EF0", R"("position": [6, 0, 5], "scale": 3,)"),
        Cube("Hidden", GREEN, R"("position": [3, 3, 5],)"),
        Cube("Before", WHITE, R"("position": [2.5, 0, -3],)")));
    const Picture clipped = Graphics::Capture();
    const int triangles = Graphics::GetStatistics().triangles;
    EXPECT_THAT(At({ 0, 0, 0 }), IsColour(RED));
    // The near face of Beside is at z 3.5, so its left edge at 4.5 appears at 4.5 * 10 / 13.5 =
    // 3.3 in the wall's plane. The wall covers it up to about 4, and 4.8 is in sight.
    EXPECT_THAT(At({ 4.8f, 0, 0 }), IsColour("#3E8EF0"));
    EXPECT_THAT(At({ 2.5f, 0, -3 }), IsColour(WHITE));

    Get<Occluder>("Face")->SetEnabled(false);
    // Leaving a model out must not change a single pixel; the one difference allowed is the 12
    // triangles of a cube.
    EXPECT_EQ(Graphics::Capture().pixels, clipped.pixels);
    EXPECT_EQ(Graphics::GetStatistics().triangles, triangles + 12) << "the hidden cube is drawn";

    // From behind, the cubes there lie before it, and the one in front is hidden but for the
    // opening and the edges.
    Get<Occluder>("Face")->SetEnabled(true);
    Camera::Main()->GetObject()->SetPosition({ 0, 0, 20 });
    Camera::Main()->GetObject()->LookAt({});
    const Picture fromBehind = Graphics::Capture();
    Get<Occluder>("Face")->SetEnabled(false);
    EXPECT_EQ(Graphics::Capture().pixels, fromBehind.pixels);
}

TEST_F(Pictures, AnOverlayCameraAndThenTheScreenBatchCoverTheScene)
{
    Show(Cube("Wall", RED, R"("scale": [8, 8, 1],)") + ","
        + Cube("Behind", GREEN, R"("layer": "Overlay", "position": [0, 0, 5],)")
        + R"(, { "position": [0, 0, -10], "components": { "Camera": {
            "isOverlay": true, "order": -1, "cullingMask": ["Overlay"] } } })");
    // The green cube is five units behind the wall and still shows, because the overlay camera
    // covers the scene even with an order of -1.
    EXPECT_THAT(At({ 0, 0, 0 }), IsColour(GREEN));
    EXPECT_THAT(At({ 3, 3, 0 }), IsColour(RED));

    Graphics::DrawingScreen().Subscribe(Camera::Main().Get(), [](TriangleBatch& batch) {
        // The rectangle would fill the screen, but the clip ends at 120. The origin at pixel 100
        // turns white, while x 3 at pixel 160 stays red.
        batch.SetClip(Rect { { 0, 0 }, { 120, 120 } });
        batch.AddRect({ { 0, 0 }, { 200, 200 } }, Colour());
    });
    EXPECT_THAT(At({ 0, 0, 0 }), IsColour(WHITE));
    EXPECT_THAT(At({ 3, 0, 0 }), IsColour(RED));
}

TEST_F(Pictures, AnOutlineRingsAModelThroughAWallForOneFrame)
{
    Show(Cube("Wall", RED, R"("position": [0, 0, -3], "scale": [8, 8, 1],)"));
    const auto block = std::make_shared<MaterialProperties>();
    block->SetColour("_OutlineColor", { 0, 1, 0, 1 });
    block->SetFloat("_OutlineWidth", 50);
    const AssetRef<Mesh> ball = Assets::Load<Mesh>("Shapes/Sphere");
    const Mat4 placement = Maths::Compose({}, {}, Vec3(4));
    const AssetRef<Material> fill = Assets::Load<Material>("Materials/OutlineFill")->Clone();
    Graphics::DrawMesh(ball, placement, fill, {}, 0, block);
    Graphics::DrawMesh(ball, placement, Assets::Load<Material>("Materials/OutlineMask"), {});
    EXPECT_THAT(At({ 0, 0, 0 }), IsColour(RED));
    // Scaled by 4, the ball has a radius of 2. The ring lies just outside it, so 2.3 is green, 2.8
    // is past the ring, and the middle is kept free by the mask although the mask was handed in
    // after the fill.
    EXPECT_THAT(At({ 2.3f, 0, 0 }), IsColour(GREEN));
    EXPECT_THAT(At({ 2.8f, 0, 0 }), IsColour(RED));

    // The submitted draw refers to this material and not to a copy, so the change shows at the
    // next capture: the wall now hides the ring.
    fill->SetFloat("_ZTest", 4);
    EXPECT_THAT(At({ 2.3f, 0, 0 }), IsColour(RED));
    // Left at 4, the ring would be missing anyway; changing the value first leaves the end of the
    // frame as the reason for the red.
    fill->SetFloat("_ZTest", 8);
    Step();
    EXPECT_THAT(At({ 2.3f, 0, 0 }), IsColour(RED));
}

TEST_F(Pictures, ASkinFollowsItsBonesAndACrowdIsOneDrawCall)
{
    Graphics::Settings().shadowResolution = 0;
    Show(R"({ "name": "A", "template": "Models/People/Player" },
            { "name": "B", "template": "Models/People/Cashier", "position": [-3, 0, 0] })");
    EXPECT_THAT(At({ 0, 1.4f, 0 }), Not(IsColour(BLACK)));
    EXPECT_EQ(Graphics::GetStatistics().drawCalls, 1);
    EXPECT_GT(Scenes::FindObject("A/#handR")->GetPosition().x, 0.1f);

    // Moving the hips has to carry the whole skin along, so the body leaves the middle of the
    // picture and is found three units to the right.
    Scenes::FindObject("A/hips")->SetPosition(
        Scenes::FindObject("A/hips")->GetPosition() + Vec3(3, 0, 0));
    EXPECT_THAT(At({ 0, 1.4f, 0 }), IsColour(BLACK));
    EXPECT_THAT(At({ 3, 1.4f, 0 }), Not(IsColour(BLACK)));

    const Ref<SkinnedMeshRenderer> skin = Get<SkinnedMeshRenderer>("B/Body");
    const AssetRef<Mesh> baked = Mesh::Create();
    // The posed vertices are written into the mesh handed over, so an empty one is made first. B
    // stands at x -3, yet the bounds match those of its source mesh, so the result is in the
    // model's own space.
    skin->BakeMesh(*baked);
    EXPECT_THAT(baked->GetBounds().max, IsNear(skin->GetMesh()->GetBounds().max, 0.01f));
}

TEST_F(Pictures, AModelKeepsItsMaterialSlotsAndADamagedOneIsNamed)
{
    Show(R"({ "name": "Gun", "template": "Models/Items/Paintball" })");
    const Ref<MeshRenderer> gun = Get<MeshRenderer>("Gun");
    EXPECT_EQ(gun->GetMesh()->GetSubMeshCount(), 3);
    EXPECT_EQ(gun->GetSharedMaterial(0), Material::Default());
    EXPECT_THAT(Pixel::From(gun->GetSharedMaterial(1)->colour), IsColour("#3E8EF0", 1));

    // Cut to its first 900 bytes, the model cannot be read to its end, and the error has to name
    // the file at fault.
    WriteAsset("Models/Torn.glb", Assets::ReadFile("Models/Goods/Notes.glb")->substr(0, 900));
    EXPECT_THAT([] { Assets::Load<Mesh>("Models/Torn"); },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("Models/Torn.glb")));
}

TEST_F(Pictures, ASpriteFillsClockwiseAndIsHiddenByWhatIsSolid)
{
    Show(Cube("Box", RED, R"("position": [2, 0, -2],)") + R"(, { "name": "Ring", "components": {
        "SpriteRenderer": { "sprite": "Sprites/Panels/Solid", "size": 8, "colour": "#00FF00" } } })");
    // A fill of 0.6 covers 0.6 * 360 = 216 degrees clockwise from the top. (3, 3) lies at 45
    // degrees and (-1, -3) at about 198, both inside; (-3, -1) lies at about 252, outside.
    Get<SpriteRenderer>("Ring")->GetMaterial()->SetFloat("_Fill", 0.6f);
    EXPECT_THAT(At({ 3, 3, 0 }), IsColour(GREEN));
    EXPECT_THAT(At({ -1, -3, 0 }), IsColour(GREEN));
    EXPECT_THAT(At({ -3, -1, 0 }), IsColour(BLACK));
    EXPECT_THAT(At({ 2, 0, -2 }), IsColour(RED));
}

TEST_F(Pictures, DashesRunOnRoundACorner)
{
    Show(R"({ "components": { "LineRenderer": { "points": [[-4, 0, 0], [0.5, 0, 0], [0.5, 4, 0]],
        "width": 0.4, "dashLength": 1, "gapLength": 1 } } })");
    // Measured along the line, dashes cover 0 to 1, 2 to 3, 4 to 5 and 6 to 7. The corner comes at
    // 4.5, so (0.5, 0.3) is at 4.8, in the dash that bends round it; (0.5, 1) is at 5.5 in a gap
    // and (0.5, 2) at 6.5 in a dash.
    const std::pair<Vec3, std::string_view> cases[] { { { -3.5f, 0, 0 }, WHITE },
        { { -2.5f, 0, 0 }, BLACK }, { { 0.5f, 0.3f, 0 }, WHITE }, { { 0.5f, 1, 0 }, BLACK },
        { { 0.5f, 2, 0 }, WHITE } };
    for (const auto& [point, colour] : cases) {
        EXPECT_THAT(At(point), IsColour(colour)) << point.x << ", " << point.y;
    }
}

TEST_F(Pictures, ARenderTextureKeepsStrokesAndReadsBackStraightAlpha)
{
    const AssetRef<RenderTexture> canvas = RenderTexture::Create({ 31, 17 });
    TriangleBatch batch;
    batch.AddRect({ { 0, 0 }, { 10, 5 } }, { 1, 0, 0, 1 });
    canvas->Draw(batch);
    // The emptied batch no longer holds the red rectangle, so the red read back below was kept by
    // the canvas from the first Draw.
    batch.Clear();
    batch.AddRect({ { 20, 10 }, { 31, 17 } }, { 0, 1, 0, 0.5f });
    canvas->Draw(batch);

    const Picture picture = canvas->ReadPixels();
    EXPECT_THAT(picture.At(9, 4), IsColour(RED));
    EXPECT_THAT(picture.At(10, 5), IsColour("#00000000"));
    // Straight alpha leaves green at FF beside an alpha of 80; multiplied by its alpha, green
    // would read 80 as well.
    EXPECT_THAT(picture.At(30, 16), IsColour("#00FF0080"));
    canvas->Clear({ 0, 0, 0, 0 });
    EXPECT_THAT(canvas->ReadPixels().At(9, 4), IsColour("#00000000"));
}

TEST_F(Pictures, ATextureDrawnSmallShowsTheMeanOfItsPixels)
{
    // Columns of red and blue, on sides that halve evenly and unevenly.
    for (const Vec2i& side : { Vec2i(64, 64), Vec2i(63, 37) }) {
        Picture stripes = Picture::Filled(side);
        for (int y = 0; y < side.y; ++y) {
            for (int x = 0; x < side.x; ++x) {
                stripes.At(x, y) = x % 2 == 0 ? Pixel { 255, 0, 0, 255 } : Pixel { 0, 0, 255, 255 };
            }
        }
        // Each of the four pixels across stands for about 16 columns, half red and half blue, with
        // a mean near 128 of both. Picking single columns would give pure red or blue, far beyond
        // the tolerance of 24.
        const AssetRef<RenderTexture> canvas = RenderTexture::Create({ 4, 4 });
        TriangleBatch batch;
        batch.SetStyle({ .texture = Texture::Create(std::move(stripes)) });
        batch.AddRect({ { 0, 0 }, { 4, 4 } }, { 1, 1, 1, 1 });
        canvas->Draw(batch);
        EXPECT_THAT(canvas->ReadPixels().At(1, 2), IsColour("#800080", 24)) << side.x;
    }
}

TEST_F(Pictures, ADisabledCameraTakesAPhotoOnDemand)
{
    // Written before Show, because loading the scene looks up the camera's target by this name.
    WriteAsset("Photo.json", R"({ "renderTexture": [64, 64] })");
    Show(Cube("Sitter", GREEN, R"("layer": "Item",)") + R"(,
        { "name": "Lens", "position": [0, 0, -3], "components": { "Camera": { "enabled": false,
          "targetTexture": "Photo", "cullingMask": ["Item"], "background": "#00000000" } } })");
    // The same name yields the texture the lens draws into, which stays transparent until Render
    // is called.
    const AssetRef<Texture> photo = Assets::Load<Texture>("Photo");
    EXPECT_THAT(photo->ReadPixels().At(32, 32), IsColour("#00000000"));
    Get<Camera>("Lens")->Render();
    EXPECT_THAT(photo->ReadPixels().At(32, 32), IsColour(GREEN));
    EXPECT_THAT(photo->ReadPixels().At(2, 2), IsColour("#00000000"));
}

/// A texture's own sample count stands over the game's: with one, each pixel along a tilted edge is
/// all in or all out.
TEST_F(Pictures, ARenderTextureOfOneSampleHasHardEdges)
{
    WriteAsset("Hard.json", R"({ "renderTexture": [64, 64], "samples": 1 })");
    WriteAsset("Smooth.json", R"({ "renderTexture": [64, 64] })");
    Show(Cube("Sitter", GREEN, R"("layer": "Item", "rotation": [0, 0, 20],)") + R"(,
        { "name": "HardLens", "position": [0, 0, -3], "components": { "Camera": { "enabled": false,
          "targetTexture": "Hard", "cullingMask": ["Item"], "background": "#00000000" } } },
        { "name": "SmoothLens", "position": [0, 0, -3], "components": { "Camera": {
          "enabled": false, "targetTexture": "Smooth", "cullingMask": ["Item"],
          "background": "#00000000" } } })");
    // On a transparent background, alpha tells how much of a pixel the cube covers, so values
    // strictly between 0 and 255 mark blended edges.
    const auto partlyCovered = [](std::string_view texture) {
        const Picture picture = Assets::Load<Texture>(texture)->ReadPixels();
        return std::ranges::count_if(
            picture.pixels, [](Pixel pixel) { return pixel.a > 0 && pixel.a < 255; });
    };
    Get<Camera>("HardLens")->Render();
    Get<Camera>("SmoothLens")->Render();
    EXPECT_EQ(partlyCovered("Hard"), 0);
    EXPECT_GT(partlyCovered("Smooth"), 0);

    WriteAsset("None.json", R"({ "renderTexture": [64, 64], "samples": 0 })");
    EXPECT_THROW(Assets::Load<Texture>("None"), ContentError);
}

} // namespace
