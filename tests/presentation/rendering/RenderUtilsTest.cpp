/*
 * Checks the helpers that redraw a hierarchy, measure it, bake it into one mesh and turn signs to
 * the camera. Most tests share one small stand whose parts are active, inactive or have their
 * renderer off, because the helpers differ in which of these they count: drawing skips a disabled
 * renderer, while bounds and baking include it. The draw queue belongs to the render system and
 * outlives a call, so it is cleared before each use.
 */
#include "presentation/rendering/RenderUtils.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineTest.h"

namespace {

class RenderTools : public EngineTest {
protected:
    void SetUp() override
    {
        // Stand is at x = 5, so in the world the top cube is centred on (5, 2, 0), the inactive
        // cube on (5, -3, 0) and the disabled sphere on (5, 0, 0). The shapes reach 0.5 from their
        // centres.
        LoadObjects(R"([
            { "name": "Eye", "tag": "MainCamera", "position": [0, 0, -10],
                "components": { "Camera": {} } },
            { "name": "Stand", "position": [5, 0, 0], "children": [
                { "name": "Top", "position": [0, 2, 0], "components": { "MeshRenderer": {
                    "mesh": "Shapes/Cube", "materials": ["Materials/Locked", {}, {}] } } },
                { "name": "Hidden", "active": false, "position": [0, -3, 0],
                    "components": { "MeshRenderer": { "mesh": "Shapes/Cube" } } },
                { "name": "Off", "components": {
                    "MeshRenderer": { "enabled": false, "mesh": "Shapes/Sphere" } } } ] },
            { "name": "Empty" }
        ])");
        m_stand = Scenes::FindObject("Stand");
    }

    // The queue itself, not a copy, so that a test can empty it.
    static std::vector<RenderSystem::LooseMesh>& Drawn() { return RenderSystem::Get().looseMeshes; }

    Ref<SceneObject> m_stand;
};

TEST_F(RenderTools, AHierarchyIsDrawnAgainWithEveryPartInItsPlace)
{
    Drawn().clear();
    const AssetRef<Material> flat = GraphicsUtils::DefaultMaterials::HighlightColored();
    GraphicsUtils::DrawMeshRecursive(
        m_stand, Maths::Compose({ 0, 1, 0 }, Quat(1, 0, 0, 0), Vec3(1)), flat);
    // The cube has one sub-mesh, so of its three material slots only the first draws; the sphere's
    // renderer is off and the hidden cube inactive.
    ASSERT_EQ(Drawn().size(), 1U);
    EXPECT_EQ(Drawn()[0].material, flat);
    // The fourth column of the matrix is the position. The given matrix replaces the stand's own
    // place: the cube's offset of 2 plus the raise of 1 gives y = 3, and the stand's x of 5 is
    // gone.
    EXPECT_THAT(Vec3(Drawn()[0].placement[3]), IsNear(Vec3(0, 3, 0), 1e-5f));

    Drawn().clear();
    // The rule for a disabled renderer holds for the root of the call as well as for its children.
    GraphicsUtils::DrawMeshRecursive(Scenes::FindObject("Stand/Off"), Mat4(1), {});
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(RenderTools, BoundsCoverTheRenderersAndLeaveThePoseAlone)
{
    EXPECT_EQ(RenderUtils::GetRenderableBounds(Scenes::FindObject("Empty"), true).min, Vec3());
    EXPECT_EQ(RenderUtils::GetRenderableBounds(Scenes::FindObject("Empty"), true).max, Vec3());

    const Bounds active = RenderUtils::GetRenderableBounds(m_stand, false);
    // The lower edge of -0.5 comes from the sphere, whose renderer is off; the cube alone would
    // start at y = 1.5.
    EXPECT_THAT(active.min, IsNear(Vec3(4.5f, -0.5f, -0.5f), 1e-5f));
    EXPECT_THAT(active.max, IsNear(Vec3(5.5f, 2.5f, 0.5f), 1e-5f));
    // Counting inactive parts adds the hidden cube, which reaches down to -3 - 0.5.
    EXPECT_NEAR(RenderUtils::GetRenderableBounds(m_stand, true).min.y, -3.5f, 1e-5f);

    // Turned so that a helper which forgot to leave out the stand's own rotation would show: a
    // unit cube turned by 30 degrees reaches 0.683 along x instead of 0.5.
    m_stand->SetEulerAngles({ 0, 30, 0 });
    const Mat4 before = m_stand->GetWorldMatrix();
    const Bounds moved =
        RenderUtils::GetRenderableBounds(m_stand, { 0, 10, 0 }, Quat(1, 0, 0, 0), Vec3(2), false);
    // At twice the size the cube's centre is at 10 + 2 * 2 = 14 and its half height is 1, so the
    // top is at 15.
    EXPECT_THAT(moved.max, IsNear(Vec3(1, 15, 1), 1e-4f));
    // Compared exactly, since measuring at another placement must not leave even a rounding error
    // in the real one.
    EXPECT_EQ(m_stand->GetWorldMatrix(), before);
    const Bounds local = RenderUtils::GetLocalRenderableBounds(m_stand, true, false);
    EXPECT_THAT(local.max, IsNear(Vec3(0.5f, 2.5f, 0.5f), 1e-4f));

    const Ref<Camera> eye = Camera::Main();
    eye->GetObject()->SetPosition({ 5, 0, -10 });
    EXPECT_TRUE(RenderUtils::IsVisibleByCamera(Get<MeshRenderer>("Stand/Top"), *eye));
    // The camera looks along its positive z axis, so half a turn puts the cube behind it.
    eye->GetObject()->SetEulerAngles({ 0, 180, 0 });
    EXPECT_FALSE(RenderUtils::IsVisibleByCamera(Get<MeshRenderer>("Stand/Top"), *eye));
}

TEST_F(RenderTools, ABakedMeshJoinsThePartsOnceAndIsReused)
{
    // With nothing to join the answer is null, and no empty child is left behind.
    EXPECT_FALSE(MeshUtils::CreateBakedMesh(Scenes::FindObject("Empty")));
    EXPECT_EQ(Scenes::FindObject("Empty")->GetChildCount(), 0);

    const Ref<MeshRenderer> baked = MeshUtils::CreateBakedMesh(m_stand);
    ASSERT_TRUE(baked);
    EXPECT_EQ(baked->GetObject()->GetName(), "Baked Mesh");
    EXPECT_EQ(baked->GetObject()->GetSiblingIndex(), 0);
    EXPECT_EQ(baked->GetMesh()->label, "Stand (Combined Mesh)");
    // The cube on top and the sphere whose renderer is off; not the inactive cube.
    const size_t cube = Mesh::Load("Shapes/Cube")->GetData().positions.size();
    const size_t sphere = Mesh::Load("Shapes/Sphere")->GetData().positions.size();
    EXPECT_EQ(baked->GetMesh()->GetData().positions.size(), cube + sphere);
    EXPECT_NEAR(baked->GetMesh()->GetBounds().max.y, 2.5f, 1e-5f);

    const AssetRef<Mesh> mesh = baked->GetMesh();
    // Handing the earlier result back refills it. The counts below would grow if the baked mesh
    // were joined into itself or a second child were made.
    EXPECT_EQ(MeshUtils::CreateBakedMesh(m_stand, baked), baked);
    EXPECT_EQ(baked->GetMesh(), mesh);
    EXPECT_EQ(mesh->GetData().positions.size(), cube + sphere);
    EXPECT_EQ(m_stand->GetChildCount(), 4);

    // The baked mesh is only held: it draws nothing of its own, over the parts or without them.
    Camera::Main()->GetObject()->SetPosition({ 5, 1, -10 });
    // With the cube gone, the baked mesh is the only thing of the stand that could still draw, so
    // any difference between the two pictures would come from it.
    Scenes::FindObject("Stand/Top")->SetActive(false);
    const Picture withBake = Graphics::Capture();
    m_stand->SetActive(false);
    EXPECT_EQ(withBake.pixels, Graphics::Capture().pixels);
}

} // namespace

namespace {

TEST_F(RenderTools, ABillboardFacesTheCameraOrItsPlane)
{
    const auto eye = Scenes::FindObject("Eye");
    eye->SetPosition({});
    const auto sign = SceneObject::Create("Sign");
    sign->SetPosition({ 3, 0, 5 });
    const Ref<Billboard> billboard = sign->AddComponent<Billboard>();
    Step();
    // From (3, 0, 5) the way to the camera at the origin is (-3, 0, -5).
    EXPECT_THAT(sign->GetForward(), IsNear(glm::normalize(Vec3(-3, 0, -5)), 1e-4f));

    // The sign now ignores where the camera is and faces against its view direction, which is
    // positive z here.
    billboard->GetFields().Find("faceToCameraPlane")->As<bool>()[0] = true;
    Step();
    EXPECT_THAT(sign->GetForward(), IsNear(Vec3(0, 0, -1), 1e-4f));
    // The plane setting stays on, so the flip turns that same direction round.
    billboard->GetFields().Find("flipForward")->As<bool>()[0] = true;
    Step();
    EXPECT_THAT(sign->GetForward(), IsNear(Vec3(0, 0, 1), 1e-4f));
}

using ShopSigns = EngineTest;

TEST_F(ShopSigns, TurnWithTheCamera)
{
    const Ref<Scene> scene = LoadObjects(R"([
        { "name": "Eye", "tag": "MainCamera", "position": [0, 18, -14], "rotation": [30, 40, 0],
            "components": { "Camera": {} } },
        { "name": "Timer", "template": "Prefabs/Shop/Signs/Timer", "position": [4, 2, 3] },
        { "name": "Paid", "template": "Prefabs/Shop/Signs/PayNotification", "position": [-3, 1, 6] }
    ])");
    // A timer shows itself while it counts.
    scene->Find("Timer")->SetActive(true);
    Step();
    const auto eye = Scenes::FindObject("Eye");
    // Both signs stand away from the camera's line of sight, so one that pointed along the line
    // between itself and the camera would fail. Comparing up as well as forward rules out a sign
    // that is rolled about its own axis.
    for (const char* sign : { "Timer", "Paid" }) {
        EXPECT_THAT(Scenes::FindObject(sign)->GetForward(), IsNear(eye->GetForward(), 1e-4f))
            << sign;
        EXPECT_THAT(Scenes::FindObject(sign)->GetUp(), IsNear(eye->GetUp(), 1e-4f)) << sign;
    }
}

} // namespace
