/*
 * Checks how single instances come about, how often Init() runs for them and when they go. The
 * scene-bound kind is made on demand or placed in a scene, while the plain kind is reached by
 * reference. Both add to s_inits, which is not reset between tests, so the expected counts rely on
 * each test having a process of its own.
 */
#include "core/behaviour/Singleton.h"

#include "core/behaviour/SceneSingleton.h"
#include "engine/scene/Registration.h"
#include "support/EngineTest.h"

namespace {

int s_inits = 0;

class OnlyOne : public VXCore::SceneSingleton<OnlyOne> {
    void Init() override { ++s_inits; }

    COMPONENT(OnlyOne, SceneSingleton<OnlyOne>);
};

class PlainOne : public VXCore::Singleton<PlainOne> {
    void Init() override { ++s_inits; }
};

using Singletons = EngineTest;

TEST_F(Singletons, OneIsMadeOnDemandButInitialisedOnlyOnceAndNeverAtTheQuit)
{
    const Ref<OnlyOne> first = OnlyOne::Instance();
    EXPECT_TRUE(OnlyOne::isTemporaryInstance());
    EXPECT_EQ(OnlyOne::Instance(), first);

    first->GetObject()->DestroyImmediately();
    EXPECT_FALSE(OnlyOne::Exist());
    EXPECT_TRUE(OnlyOne::Instance());
    // Two instances have existed by now, yet Init() has run once in all.
    EXPECT_EQ(s_inits, 1);

    m_engine.Quit();
    // After the quit the existing instance is still handed out. Once it is removed, a further
    // request gives null and logs an error.
    OnlyOne::Instance()->RemoveImmediately();
    EXPECT_FALSE(OnlyOne::Instance());
    EXPECT_EQ(m_log.TakeErrors("Application is quitting, cannot create instance of "), 1);
}

TEST_F(Singletons, TheFirstPlacedOneSurvivesItsSceneAndASecondRemovesItself)
{
    const Ref<Scene> scene = LoadObjects(R"([
        { "name": "First", "components": { "OnlyOne": {} } },
        { "name": "Second", "components": { "OnlyOne": {} } }])");
    EXPECT_EQ(m_log.TakeErrors("OnlyOne is already exist! Destroying self..."), 1);
    EXPECT_FALSE(Get<OnlyOne>("Second"));

    Scenes::Unload(scene->GetName());
    Step();
    EXPECT_EQ(OnlyOne::Instance()->GetObject()->GetName(), "First");
    // The rejected second component didn't go through Init().
    EXPECT_EQ(s_inits, 1);
}

TEST_F(Singletons, APlainOneIsMadeOnce)
{
    EXPECT_FALSE(PlainOne::Exist());
    EXPECT_EQ(&PlainOne::Instance(), &PlainOne::Instance());
    EXPECT_EQ(s_inits, 1);
}

} // namespace
