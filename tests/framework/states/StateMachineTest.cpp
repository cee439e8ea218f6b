/*
 * Records what the state machine calls as one string: + for entering, = for updating, - for
 * leaving and f for a fixed update, each followed by the state's name. A request only sets the
 * next state; the switch happens inside Update, so the FixedUpdate before it still belongs to the
 * old state.
 */
#include "framework/states/StateMachine.h"

#include "support/EngineTest.h"

namespace {

enum class States { IDLE, WALK, SILENT, COUNT };

class Machine : public EngineTest {
protected:
    Machine()
    {
        Step();
        for (const States state : { States::IDLE, States::WALK }) {
            const auto note = [this, state](char mark) {
                return [=, this] { m_calls += mark + EnumName(state); };
            };
            m_machine.RegisterState(state, { note('+'), note('='), note('-'), note('f') });
        }
    }

    std::string UpdateAfterAsking(std::initializer_list<States> requests)
    {
        for (const States state : requests) {
            m_machine.SetState(state);
        }
        m_machine.FixedUpdate();
        m_machine.Update();
        return std::exchange(m_calls, {});
    }

    VXGameplay::StateMachine m_machine { States::COUNT };
    std::string m_calls;
};

TEST_F(Machine, TheLastRequestIsCarriedOutByTheNextUpdate)
{
    EXPECT_EQ(UpdateAfterAsking({}), "");
    EXPECT_EQ(UpdateAfterAsking({ States::IDLE, States::WALK }), "+WALK=WALK");
    // WALK is already current, so it is neither left nor entered again, and the overruled request
    // for IDLE leaves no trace.
    EXPECT_EQ(UpdateAfterAsking({ States::IDLE, States::WALK }), "fWALK=WALK");
    EXPECT_GT(m_machine.GetStateTime(), 0);
    EXPECT_EQ(UpdateAfterAsking({ States::IDLE }), "fWALK-WALK+IDLE=IDLE");
    // IDLE was entered in this very Update, so its time is still 0.
    EXPECT_EQ(m_machine.GetStateTime(), 0);
    EXPECT_EQ(UpdateAfterAsking({ States::SILENT }), "fIDLE-IDLE");
}

TEST_F(Machine, ARequestFromACallbackWaitsAFrame)
{
    m_machine.RegisterState(
        States::SILENT, { .onEnter = [this] { m_machine.SetState(States::IDLE); } });
    EXPECT_EQ(UpdateAfterAsking({ States::SILENT }), "");
    EXPECT_TRUE(m_machine.IsState(States::SILENT));
    // No f appears because SILENT registered only onEnter; the switch it asked for had to wait for
    // this second Update.
    EXPECT_EQ(UpdateAfterAsking({}), "+IDLE=IDLE");
}

} // namespace
