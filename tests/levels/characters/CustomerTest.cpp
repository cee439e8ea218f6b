/*
 * Checks how a customer holder owns its model and how dialogue lines drive the model's animator.
 * The fixture processes the data once, so a test starts with a model in place.
 */
#include "core/animation/AnimatorHelper.h"
#include "levels/characters/CustomerController.h"
#include "support/EngineTest.h"
#include "world/events/GameplayEvents.h"

namespace {

class CounterCustomer : public EngineTest {
protected:
    CounterCustomer()
    {
        LoadObjects(R"([{ "name": "Holder", "children": [{ "name": "Shadow" }], "components": {
            "CustomerController": { "customerData": {
                "characterModel": "Prefabs/Customers/Pirate" } } } }])");
        m_holder = CustomerController::Current();
        m_holder->ProcessData();
    }

    std::string State() const
    {
        return m_holder->CustomerAnimator()->Helper()->GetCurrentStateName();
    }

    Ref<CustomerController> m_holder;
};

TEST_F(CounterCustomer, ASwapDestroysOnlyAModelThatTheHolderMadeAndStillHolds)
{
    const Ref<SceneObject> first = m_holder->ModelInstance();
    // Processing unchanged data again must keep the same instance, while RefreshModel() replaces
    // it.
    m_holder->ProcessData();
    EXPECT_EQ(m_holder->ModelInstance(), first);

    m_holder->RefreshModel();
    EXPECT_FALSE(first);

    const Ref<SceneObject> second = m_holder->ModelInstance();
    // Once detached, the model is no longer the holder's to destroy, so clearing the data must
    // leave it alive. The shadow, a child the holder did not make, must survive too.
    second->SetParent({});
    m_holder->SetData(nullptr);
    EXPECT_TRUE(second);
    EXPECT_TRUE(Scenes::FindObject("Holder/Shadow"));
}

TEST_F(CounterCustomer, ActsOutALineAndThenIdles)
{
    DialogueNodeData line;
    line.customGameData.customerAnimation = "Wave";
    GameplayEvents::SendDialogueProcessed(line);
    Step(3);
    EXPECT_EQ(State(), "Wave");
    EXPECT_TRUE(StepUntil([this] { return State() == "Idle"; }));

    m_holder->CustomerAnimator()->PlayHappyLooped();
    StepSeconds(4);
    EXPECT_EQ(State(), "happy-loop");

    // The animator has no such state, so the figure falls back to idling, even out of a loop.
    line.customGameData.customerAnimation = "Somersault";
    GameplayEvents::SendDialogueProcessed(line);
    Step(3);
    EXPECT_EQ(State(), "Idle");
}

} // namespace
