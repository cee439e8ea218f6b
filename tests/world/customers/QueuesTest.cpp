#include "engine/navigation/NavMeshAgent.h"
#include "support/Screenshot.h"
#include "support/ShopTest.h"
#include "world/customers/ClientQueue.h"
#include "world/customers/QueueCustomer.h"

#include <fmt/format.h>

namespace {

// Shoppers who wait together, round an empty rack or in line at the till, each stand on a spot
// of their own rather than in one another.
class Queues : public ShopTest {
protected:
    // Shoppers come one right after another, and nobody for a minigame.
    void SetUp() override
    {
        Retune(
            R"x("timeBetweenShoppingCustomers": \[\d+, \d+\],(\s*)"timeBetweenMinigameCustomers": \d+,(\s*)"baseCustomers": \d+)x",
            R"x("timeBetweenShoppingCustomers": [100, 200],$1"timeBetweenMinigameCustomers": 900000,$2"baseCustomers": 5)x");
    }

    static std::vector<Ref<NavMeshAgent>> Customers()
    {
        std::vector<Ref<NavMeshAgent>> agents;
        for (const Ref<QueueCustomer>& customer : Scenes::FindComponents<QueueCustomer>()) {
            agents.push_back(customer->GetComponent<NavMeshAgent>());
        }
        return agents;
    }

    static std::vector<Ref<NavMeshAgent>> StandingNear(Vec3 place, float reach)
    {
        std::vector<Ref<NavMeshAgent>> near;
        for (const Ref<NavMeshAgent>& agent : Customers()) {
            const Vec3 offset = agent->GetObject()->GetPosition() - place;
            if (glm::length(Vec2(offset.x, offset.z)) < reach
                && agent->GetRemainingDistance() == 0) {
                near.push_back(agent);
            }
        }
        return near;
    }

    static float Closest(const std::vector<Ref<NavMeshAgent>>& agents)
    {
        float closest = INFINITY;
        for (size_t i = 0; i < agents.size(); ++i) {
            for (size_t j = i + 1; j < agents.size(); ++j) {
                closest = std::min(closest,
                    glm::distance(agents[i]->GetObject()->GetPosition(),
                        agents[j]->GetObject()->GetPosition()));
            }
        }
        return closest;
    }
};

TEST_F(Queues, ShoppersWaitingAtAnEmptyRackAndInLineAtTheTillStandApart)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            OpenShop(100);
            const Ref<VXArcadeIdle::StackableBank> stock = BankOf("Front/FirstRack");
            const Vec3 rack = Find("Front/FirstRack")->GetPosition();
            // Emptied while they are on their way, the rack leaves a shopper waiting on each of its
            // two spots, and the rest in line with what they took.
            stock->AddCurrency(Goods("Gun"), stock->GetStackLimit());
            ASSERT_TRUE(StepUntil([] { return Customers().size() >= 4; }, 10));
            stock->WipeBankData();
            ASSERT_TRUE(StepUntil([&] { return StandingNear(rack, 3).size() >= 2; }, 30))
                << "nobody waits at the empty rack";
            StepSeconds(1);
            EXPECT_GT(Closest(Customers()), 0.6f) << size.x << "x" << size.y << ", at the rack";
            SaveScreenshot(fmt::format("queue-rack-{}x{}", size.x, size.y));

            // Stocked again, the rack sends them to the till, which nobody serves.
            stock->AddCurrency(Goods("Gun"), stock->GetStackLimit());
            const Ref<ClientQueue> line = ClientQueue::Reference;
            const auto inLine = [&] { return StandingNear(line->GetPositionForIndex(0), 4); };
            ASSERT_TRUE(StepUntil(
                [&] { return line->NumQueuedClients() >= 3 && inLine().size() >= 3; }, 60))
                << "no line forms at the till";
            StepSeconds(1);
            EXPECT_GT(Closest(Customers()), 0.6f) << size.x << "x" << size.y << ", in line";
            SaveScreenshot(fmt::format("queue-till-{}x{}", size.x, size.y));
        });
    }
}

} // namespace
