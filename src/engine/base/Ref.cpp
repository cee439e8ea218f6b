#include "engine/base/Ref.h"

#include <fmt/core.h>

#include <vector>

namespace {

struct SlotTable {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> freeSlots;
    int lastInstanceId = 0;
};

SlotTable& Slots()
{
    // Never destroyed: tracked statics end their lives during exit, in no particular order.
    static auto* table = new SlotTable;
    return *table;
}

} // namespace

Tracked::Tracked() : m_instanceId(++Slots().lastInstanceId)
{
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        m_lifetime.slot = static_cast<uint32_t>(table.generations.size());
        table.generations.push_back(1);
        Lifetime::s_generations = table.generations.data();
    } else {
        m_lifetime.slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    m_lifetime.generation = table.generations[m_lifetime.slot];
}

Tracked::~Tracked()
{
    EndLifetime();
}

void Tracked::EndLifetime()
{
    if (!m_lifetime.IsAlive()) {
        return;
    }
    // A slot whose generation wraps round is retired, so that no old handle comes back to life.
    SlotTable& table = Slots();
    if (++table.generations[m_lifetime.slot] != 0) {
        table.freeSlots.push_back(m_lifetime.slot);
    }
}

void internal::ThrowDeadReference(std::string_view typeName, bool wasSet)
{
    throw DeadReference(
        fmt::format("followed {} reference to {}", wasSet ? "a dead" : "an empty", typeName));
}
