#include "world/widgets/ScreenEdgeKeeper.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

/// A sign of a cube at the left edge of a square screen that sees ten units across.
class SignAtTheEdge : public EngineTest {
protected:
    void SetUp() override { Load(""); }

    /// With `more` objects beside it, each followed by a comma.
    void Load(std::string_view more)
    {
        m_engine.SetScreenSize({ 200, 200 });
        LoadObjects(std::string("[") + std::string(more)
            + R"({ "name": "Eye", "tag": "MainCamera", "position": [0, 0, -10],
                "components": { "Camera": { "fieldOfView": 53.13 } } },
            { "name": "Sign", "position": [-5, 1, 0], "components": { "ScreenEdgeKeeper": {} },
                "children": [{ "name": "Cube",
                    "components": { "MeshRenderer": { "mesh": "Shapes/Cube" } } }] }])");
        m_sign = Scenes::FindObject("Sign");
        m_eye = Scenes::FindObject("Eye");
        ASSERT_TRUE(m_sign->GetComponent<ScreenEdgeKeeper>());
    }

    /// The screen's rectangle round the cube.
    Rect Drawn() const { return DrawnOf(m_sign->Find("Cube")); }

    static Rect DrawnOf(const Ref<SceneObject>& cube)
    {
        const Bounds bounds = cube->GetComponent<Renderer>()->GetBounds();
        Rect rect { Vec2(INFINITY), Vec2(-INFINITY) };
        for (int corner = 0; corner < 8; ++corner) {
            const Vec2 at(Camera::Main()->WorldToScreenPoint(Vec3(
                corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                corner & 4 ? bounds.max.z : bounds.min.z)));
            rect.min = glm::min(rect.min, at);
            rect.max = glm::max(rect.max, at);
        }
        return rect;
    }

    bool IsWhole() const
    {
        const Rect rect = Drawn();
        return rect.min.x >= 0 && rect.max.x <= 200 && rect.min.y >= 0 && rect.max.y <= 200;
    }

    Ref<SceneObject> m_sign;
    Ref<SceneObject> m_eye;
};

// It follows what it must stay clear of: the camera moving, something else moving the sign, and
// the sign growing, each alone, and it goes home once nothing cuts it.
TEST_F(SignAtTheEdge, IsMovedInWhileTheEdgeWouldCutItAndOnlyThen)
{
    const Vec3 home(-5, 1, 0);
    Step();
    EXPECT_TRUE(IsWhole());
    const Vec3 kept = m_sign->GetPosition();
    EXPECT_GT(kept.x, home.x + 0.1f);
    // Its near side, which the depth of its middle does not measure, lands a pixel further in.
    EXPECT_NEAR(Drawn().min.x, 2.5f, 1) << "just clear of the edge";

    m_eye->SetPosition({ -5, 0, -10 });
    Step();
    EXPECT_EQ(m_sign->GetLocalPosition(), home) << "home once the camera has turned to it";

    m_eye->SetPosition({ 0, 0, -10 });
    Step();
    EXPECT_THAT(m_sign->GetPosition(), IsNear(kept, 1e-4f)) << "and in again as it turns back";

    m_sign->SetLocalPosition(home);
    Step();
    EXPECT_THAT(m_sign->GetPosition(), IsNear(kept, 1e-4f)) << "whoever put it back";

    m_sign->Find("Cube")->SetLocalScale(Vec3(2));
    Step();
    EXPECT_TRUE(IsWhole());
    EXPECT_GT(m_sign->GetPosition().x, kept.x + 0.1f) << "further in once it has grown";
}

// Under a counter of the interface at the top left, as well as cut by the edge, it is moved in
// and then the least that clears the counter, here down; once the counter has gone only the edge
// moves it.
TEST_F(SignAtTheEdge, KeepsOutFromUnderTheInterfacesCovers)
{
    Load(R"({ "name": "Hud", "components": { "Canvas": {} }, "children": [
        { "name": "Counter", "components": { "ScreenCover": {},
            "RectTransform": { "anchor": "TOP_LEFT", "position": [0, -384], "size": [576, 576] } } }
        ] },)");
    const Ref<SceneObject> counter = Scenes::FindObject("Hud/Counter");
    Step();
    const Rect cover = RectTransform::Of(counter)->GetScreenRect();
    ASSERT_THAT(cover.min, IsNear(Vec2(0, 100), 1)) << "the counter as the canvas lays it";
    EXPECT_TRUE(IsWhole());
    EXPECT_NEAR(Drawn().max.y, cover.min.y - 2, 1.5f) << "just below the counter";
    EXPECT_NEAR(Drawn().min.x, 2.5f, 1) << "and just clear of the edge";

    counter->SetActive(false);
    Step();
    EXPECT_NEAR(m_sign->GetPosition().y, 1, 1e-3f) << "up again once it has gone";
    EXPECT_NEAR(Drawn().min.x, 2.5f, 1);
}

// Cut by the top edge, a count is brought down to read whole; brought over the sign that it stands
// above, it is set beside the sign instead, on the side that stays on the screen.
TEST_F(SignAtTheEdge, IsBroughtDownFromTheTopAndBesideItsSign)
{
    Load(R"({ "name": "Plain", "position": [2, 5, 0], "components": { "ScreenEdgeKeeper": {} },
            "children": [{ "name": "Cube",
                "components": { "MeshRenderer": { "mesh": "Shapes/Cube" } } }] },
        { "name": "Rack", "position": [-3.2, 0, 0], "children": [{ "name": "Count",
            "position": [0, 5, 0], "components": { "ScreenEdgeKeeper": {
                "signMin": [-1, 3.4, 0], "signMax": [1, 4.6, 0] } },
            "children": [{ "name": "Cube",
                "components": { "MeshRenderer": { "mesh": "Shapes/Cube" } } }] }] },)");
    Step();
    const Rect plain = DrawnOf(Scenes::FindObject("Plain/Cube"));
    EXPECT_NEAR(plain.max.y, 198, 1.5f) << "just below the top edge";
    EXPECT_NEAR(Scenes::FindObject("Plain")->GetPosition().x, 2, 1e-3f) << "and not aside";

    const Rect count = DrawnOf(Scenes::FindObject("Rack/Count/Cube"));
    const Rect sign { Vec2(Camera::Main()->WorldToScreenPoint({ -4.2f, 3.4f, 0 })),
        Vec2(Camera::Main()->WorldToScreenPoint({ -2.2f, 4.6f, 0 })) };
    EXPECT_LE(count.max.y, 198.5f);
    EXPECT_GE(count.min.x, 0);
    EXPECT_GE(count.min.x, sign.max.x) << "at the sign's right, the left being off the screen";
}

} // namespace
