/*
 * Drives a cart along a rail of four points, one of them at a corner, to check that points are
 * reported in order, that a subscriber can stop the cart on one, and that speed and heading stay
 * true along the curve.
 */
#include "engine/spline/SplineController.h"

#include "support/EngineTest.h"

namespace {

class SplineControllerTest : public EngineTest {
protected:
    void SetUp() override
    {
        LoadObjects(R"([
            { "name": "Rail", "components": { "SplinePath": {} }, "children": [
                { "name": "A", "components": { "SplinePoint": {} } },
                { "name": "B", "position": [0, 0, 1], "components": { "SplinePoint": {} } },
                { "name": "C", "position": [0, 0, 8], "components": { "SplinePoint": {} } },
                { "name": "D", "position": [5, 0, 8], "components": { "SplinePoint": {} } } ] },
            { "name": "Cart", "components": { "SplineController": { "path": "/Rail" } } }
        ])");
        m_cart = Get<SplineController>("Cart");
    }

    Ref<SplineController> m_cart;
};

TEST_F(SplineControllerTest, ReportsEveryPointHoweverFastAndCanBeStoppedOnOne)
{
    std::string passed;
    m_cart->PointReached.Subscribe(m_cart.Get(), [&](Ref<SplinePoint> point) {
        passed += point->GetObject()->GetName();
        // At 5000 units a second one frame covers about 83, far more than the whole rail, so
        // several points fall within one step. Setting the speed to 0 inside the callback for C
        // must discard the rest of that step.
        m_cart->SetSpeed(passed == "ABC" ? 0 : 5000);
    });
    m_cart->SetSpeed(5000);
    Step(3);
    EXPECT_EQ(passed, "ABC");
    EXPECT_THAT(m_cart->GetObject()->GetPosition(), IsNear(Vec3(0, 0, 8), 1e-3f));
    m_cart->SetSpeed(5000);
    Step(3);
    EXPECT_EQ(passed, "ABCD");
    EXPECT_EQ(m_cart->GetPosition(), Vec3(5, 0, 8));
}

TEST_F(SplineControllerTest, KeepsAnEvenSpeedAndLooksWhereItGoes)
{
    m_cart->SetSpeed(6);
    // Ends one step short of the rail's end, where the last move would be cut off.
    while (m_cart->GetDistance() < m_cart->GetPath()->GetLength() - 0.1f) {
        // At speed 6 and 60 frames a second a step covers 0.1 units, so the cart should next be
        // that far along its own forward axis.
        const Vec3 ahead = m_cart->GetPosition() + m_cart->GetOrientation() * Vec3(0, 0, 0.1f);
        Step();
        ASSERT_THAT(m_cart->GetPosition(), IsNear(ahead, 0.01f));
    }
}

} // namespace
