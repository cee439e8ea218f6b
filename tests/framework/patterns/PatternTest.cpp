/*
 * Checks movements, sequences of movements and splines by letting time pass and reading positions.
 * ExpectEveryHalfSecond goes on from the current time, so each list of places is a timeline
 * starting half a second after loading. Objects are built from JSON, and any asset they name must
 * be written first.
 */
#include "engine/render/LineRenderer.h"
#include "framework/patterns/PathDrawers.h"
#include "framework/patterns/PatternMovement.h"
#include "framework/patterns/Spline.h"
#include "support/EngineTest.h"

using namespace VXGameplay;

namespace {

class Patterns : public EngineTest {
protected:
    /// Where "Mover" is along X after each further half second.
    static void ExpectEveryHalfSecond(std::initializer_list<float> places)
    {
        for (const float x : places) {
            StepSeconds(0.5f);
            EXPECT_NEAR(Scenes::FindObject("Mover")->GetPosition().x, x, 0.4f) << Time::Now();
        }
    }
};

TEST_F(Patterns, ALoopingMovementGoesToAndFroAndThenStops)
{
    LoadObjects(R"([{ "name": "Mover", "components": { "PatternMovement": { "type": "POSITION",
        "end": [10, 0, 0], "duration": 1, "loops": 2, "pingpong": true, "playAtStart": true } } }])");
    // Each way takes one second. The mover goes out, back and out again, then stays at 10 from the
    // third second on, which the repeated last value shows.
    ExpectEveryHalfSecond({ 5, 10, 5, 0, 5, 10, 10 });
}

TEST_F(Patterns, ASequenceBeginsAtItsOffsetAndTurnsRoundAtEachEnd)
{
    LoadObjects(R"([{ "name": "Mover", "components": {
        "Pattern": { "pingpong": true, "timeOffset": 1 },
        "PatternMovement": { "type": "POSITION", "end": [4, 0, 0], "duration": 1 },
        "PatternMovement#2": { "type": "POSITION", "initial": [4, 0, 0], "end": [10, 0, 0], "duration": 1 } } }])");
    // The offset of one second skips the whole first movement, so the sequence begins at x = 4. It
    // reaches 10 after a second, runs back through both movements to 0 and turns round there.
    ExpectEveryHalfSecond({ 7, 10, 7, 4, 2, 0, 2 });
}

TEST_F(Patterns, WhatIsEmptyOrTakesNoTimeNeitherHangsNorSpoilsAPlacement)
{
    LoadObjects(R"([
        { "components": { "Pattern": {} } },
        { "components": { "Pattern": { "timeOffset": -1 }, "PatternMovement": {} } },
        { "components": { "Pattern": { "timeOffset": -1e30 }, "PatternMovement": {}, "PatternMovement#2": { "duration": 1 } } },
        { "components": { "Spline": { "points": [] }, "SplineDrawer": { "spline": ".", "accuracy": 0 } } },
        { "name": "Mover", "components": {
            "Spline": { "points": [0, 0, 0, 0], "distributedEvaluation": true },
            "PatternMovement": { "type": "SPLINE", "spline": ".", "orientateToSplineDirection": true, "loops": -1, "playAtStart": true } } } ])");
    // Half a second of frames is enough for an endless loop in any of these objects to show. The
    // mover's spline has no length and so no direction, yet its place must stay at 0 and its
    // rotation finite.
    ExpectEveryHalfSecond({ 0 });
    EXPECT_TRUE(Maths::IsFinite(Scenes::FindObject("Mover")->GetRotation()));
}

TEST_F(Patterns, ASplineIsMeasuredByLengthAndItsHandlesAreTied)
{
    WriteAsset("Post.json", "{}");
    LoadObjects(R"([{ "name": "Path", "components": {
        "Spline": { "distributedEvaluation": true, "modes": ["Mirrored", "Mirrored"],
            "points": [[-9, 0, 0], [-6, 0, 0], [-3, 0, 0], [0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]] },
        "SplinePlacer": { "spline": ".", "density": 4, "objectToSpawn": "Post" },
        "SplineDrawer": { "spline": "." } } }])");
    const auto spline = Get<Spline>("Path");
    // The first curve is 9 units long and the second 3, so three quarters of the length of 12 is
    // the joint at x = 0. Measured by curve parameter, three quarters would lie in the middle of
    // the second curve, at x = 1.5.
    EXPECT_THAT(spline->GetObject()->GetChild(3)->GetPosition(), IsNear(Vec3(0), 0.01f));
    EXPECT_EQ(Get<SplineDrawer>("Path")->LineRender()->GetPoints().size(), 101);

    // Points 2 and 4 are the handles of the joint at point 3, which sits at the origin. Being
    // mirrored, moving one to (1, 1, 0) puts the other at (-1, -1, 0).
    spline->SetControlPoint(4, { 1, 1, 0 });
    EXPECT_EQ(spline->GetControlPoint(2), Vec3(-1, -1, 0));
    // Closing the loop moves the end of the path onto its first point.
    spline->SetLoop(true);
    EXPECT_EQ(spline->GetPoint(1), Vec3(-9, 0, 0));
    spline->AddPointAtIndex(1);
    // The new joint lies midway between the old ones at -9 and 0.
    EXPECT_EQ(spline->GetControlPoint(3), Vec3(-4.5f, 0, 0));
}

} // namespace
