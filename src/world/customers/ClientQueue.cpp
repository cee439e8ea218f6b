#include "world/customers/ClientQueue.h"

namespace {

/// The head stands this far back, so that it too has a direction to the queue's object.
constexpr float HEAD_DISTANCE = 0.01f;

} // namespace

int ClientQueue::AddCustomer(Ref<QueueCustomer> customer)
{
    m_customers.push_back(customer);
    return NumQueuedClients() - 1;
}

void ClientQueue::RemoveCustomer(Ref<QueueCustomer> customer)
{
    if (const int index = GetQueueIndex(customer); index >= 0) {
        m_customers.erase(m_customers.begin() + index);
    }
    UpdateIndex.Send();
}

int ClientQueue::GetQueueIndex(Ref<QueueCustomer> customer) const
{
    const auto found = std::ranges::find(m_customers, customer);
    return found != m_customers.end() ? static_cast<int>(found - m_customers.begin()) : -1;
}

Vec3 ClientQueue::GetPositionForIndex(int index) const
{
    return GetObject()->GetPosition() + Maths::Normalised(m_queueOffset) * HEAD_DISTANCE
        + m_queueOffset * static_cast<float>(index);
}
