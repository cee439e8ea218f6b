/*
 * Checks that a pool hands out each instance to one holder at a time, and that only a dynamic one
 * makes more.
 */
#include "framework/pooling/Pool.h"

#include "core/behaviour/BaseBehaviour.h"
#include "support/EngineTest.h"

namespace {

using Pools = EngineTest;

TEST_F(Pools, InstancesAreReusedOnceEachAndOnlyADynamicPoolGrows)
{
    WriteAsset("Note.json", R"({ "components": { "BaseBehaviour": {} } })");
    const Template<BaseBehaviour> note("Note");
    const auto home = SceneObject::Create("Home");
    const auto hand = SceneObject::Create("Hand");

    VXGameCore::Pool pool(false, note, 1, home);
    const auto only = pool.GetElement(hand);
    EXPECT_EQ(only->GetObject()->GetPath(), "Hand/Note");
    EXPECT_FALSE(pool.GetElement());

    // The second return must not store the instance twice, or two later callers would both receive
    // it.
    pool.ReturnElement(only);
    pool.ReturnElement(only);
    EXPECT_FALSE(only->IsActiveAndEnabled());
    EXPECT_EQ(pool.GetElement(), only);
    EXPECT_TRUE(only->IsActiveAndEnabled());
    EXPECT_FALSE(pool.GetElement());

    // Starts with no instances, so both calls have to create one.
    VXGameCore::Pool growing(true, note, 0, home);
    EXPECT_NE(growing.GetElement(), growing.GetElement());
}

} // namespace
