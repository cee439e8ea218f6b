#include "world/widgets/ScreenEdgeKeeper.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace {

/// A sign of a cube at the left edge of a square screen that sees ten units across.
class SignAtTheEdge : public EngineTest {
protected:
    void SetUp() override
    {
        m_engine.SetScreenSize({ 200, 200 });
        LoadObjects(R"([{ "name": "Eye", "tag": "MainCamera", "position": [0, 0, -10],
                "components": { "Camera": { "fieldOfView": 53.13 } } },
            { "name": "Sign", "position": [-5, 1, 0], "components": { "ScreenEdgeKeeper": {} },
                "children": [{ "name": "Cube",
                    "components": { "MeshRenderer": { "mesh": "Shapes/Cube" } } }] }])");
        m_sign = Scenes::FindObject("Sign");
        m_eye = Scenes::FindObject("Eye");
        ASSERT_TRUE(m_sign->GetComponent<ScreenEdgeKeeper>());
    }

    /// The screen's rectangle round the cube.
    Rect Drawn() const
    {
        const Bounds bounds = m_sign->Find("Cube")->GetComponent<Renderer>()->GetBounds();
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

} // namespace
