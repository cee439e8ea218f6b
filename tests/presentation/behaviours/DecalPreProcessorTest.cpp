#include "engine/render/Decal.h"
#include "presentation/behaviours/SceneBehaviours.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace {

using Decals = EngineTest;

TEST_F(Decals, EachDecalIsLiftedByAHairOfItsOwn)
{
    m_engine.SetScreenSize({ 300, 300 });
    LoadObjects(R"([
        { "name": "Eye", "tag": "MainCamera", "position": [0, 4, -2], "rotation": [60, 0, 0],
            "components": { "Camera": { "background": "#2B3350" } } },
        { "name": "Floor", "scale": [6, 0.1, 6], "position": [0, -0.05, 0], "components": {
            "MeshRenderer": { "mesh": "Shapes/Cube", "materials": [{ "colour": "#F7E3C1" }] } } },
        { "name": "Splat", "components": { "Decal": { "sprite": "Sprites/Icons/Coin", "size": [1.5, 1.5] },
            "DecalPreProcessor": {} } },
        { "name": "Other", "position": [0.5, 0, 0.3], "components": {
            "Decal": { "sprite": "Sprites/Icons/Gem", "size": [1.5, 1.5] }, "DecalPreProcessor": {} } }
    ])");
    const float splat = Get<Decal>("Splat")->GetSurfaceOffset();
    const float other = Get<Decal>("Other")->GetSurfaceOffset();
    for (const float offset : { splat, other }) {
        EXPECT_GE(offset, DecalPreProcessor::LEAST_OFFSET);
        EXPECT_LE(offset, DecalPreProcessor::MOST_OFFSET);
    }
    EXPECT_NE(splat, other);
    const Picture picture = SaveScreenshot("tools-decals");
    EXPECT_NE(picture.At(150, 150), Pixel::From(Colour::FromHex("#F7E3C1").value()))
        << "the decal shows over the floor";
}

} // namespace
