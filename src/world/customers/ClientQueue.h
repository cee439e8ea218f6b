#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/base/Event.h"

#include <vector>

class QueueCustomer;
class TiltProductionStation;

namespace VXArcadeIdle {
class DepositStation;
}

/// The line at the till. It starts at this object and keeps the customers in the order in which
/// they came; they walk and pay by themselves.
class ClientQueue : public BaseBehaviour {
public:
    static inline Ref<ClientQueue> Reference;

    /// Somebody has left, so the rest may move up.
    Event<> UpdateIndex;

    void Awake() override { Reference = this; }

    /// Answers the customer's place; 0 is the head.
    int AddCustomer(Ref<QueueCustomer> customer);
    void RemoveCustomer(Ref<QueueCustomer> customer);
    /// -1 for one who is not in line.
    int GetQueueIndex(Ref<QueueCustomer> customer) const;
    int NumQueuedClients() const { return static_cast<int>(m_customers.size()); }

    Vec3 GetPositionForIndex(int index) const;
    /// Behind the last customer.
    Vec3 GetLastPosition() const { return GetPositionForIndex(NumQueuedClients()); }

    /// Where the head of the line hands over the goods.
    Ref<VXArcadeIdle::DepositStation> DepositStation() const { return m_depositStation; }
    Ref<::TiltProductionStation> TiltProductionStation() const { return m_productionStation; }

private:
    /// From one place to the next, in the world's axes.
    Vec3 m_queueOffset;
    Ref<VXArcadeIdle::DepositStation> m_depositStation;
    Ref<::TiltProductionStation> m_productionStation;
    std::vector<Ref<QueueCustomer>> m_customers;

    COMPONENT(ClientQueue, BaseBehaviour, m_queueOffset, m_depositStation, m_productionStation);
};
