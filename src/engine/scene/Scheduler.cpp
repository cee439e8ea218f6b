/*
 * Runs component callbacks from one list per phase, and carries out postponed destruction. A
 * component that has not started waits in the start list until `RunStarts` files it under the
 * updates its type has; `RunUpdates` then calls it, and drops it once it stops running. Bits in
 * the component's `m_listedIn` mirror the lists, so the two must change together.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Engine.h"

namespace {

struct UpdateCallback {
    std::string_view name;
    void (Component::*method)();
};

// Indexed by `Scheduler::List`, so the order must match the enum.
constexpr std::array<UpdateCallback, Scheduler::LIST_COUNT> CALLBACKS { {
    { "Start", &Component::Start },
    { "FixedUpdate", &Component::FixedUpdate },
    { "Update", &Component::Update },
    { "LateUpdate", &Component::LateUpdate },
} };

void Call(Component& component, Scheduler::List list)
{
    component.Guard(CALLBACKS[list].name, [&] { (component.*CALLBACKS[list].method)(); });
}

} // namespace

Scheduler::Scratch::Scratch()
{
    if (auto& spares = Get().m_spareLists; !spares.empty()) {
        m_list = std::move(spares.back());
        spares.pop_back();
    }
}

Scheduler::Scratch::~Scratch()
{
    // Emptied before it goes back, as the next borrower expects; `clear` keeps the capacity, which
    // is what the loan is for.
    m_list.clear();
    Get().m_spareLists.push_back(std::move(m_list));
}

Scheduler& Scheduler::Get()
{
    return *Engine::Get().m_scheduler;
}

void Scheduler::Enlist(Component& component)
{
    if (!component.m_hasStarted) {
        Add(START, component);
        return;
    }
    const TypeInfo& type = component.GetType();
    if (type.hasFixedUpdate) {
        Add(FIXED_UPDATE, component);
    }
    if (type.hasUpdate) {
        Add(UPDATE, component);
    }
    if (type.hasLateUpdate) {
        Add(LATE_UPDATE, component);
    }
}

void Scheduler::Add(List list, Component& component)
{
    // `<<` binds before `&`: for UPDATE, which is 2, this tests the bit 4. A component switched
    // off and on between passes still has its bit, so it is not listed twice.
    if ((component.m_listedIn & 1 << list) == 0) {
        component.m_listedIn |= 1 << list;
        m_lists[list].emplace_back(&component);
    }
}

void Scheduler::RunStarts()
{
    // By index: what a `Start` makes or switches on starts in this same pass.
    std::vector<Ref<Component>>& pending = m_lists[START];
    for (size_t i = 0; i < pending.size(); ++i) { // NOLINT(modernize-loop-convert)
        Component* component = pending[i].Get();
        if (!component) {
            continue;
        }
        component->m_listedIn &= ~(1 << START);
        if (component->m_isRunning) {
            // Set before `Enlist`, which would otherwise put it back in the start list.
            component->m_hasStarted = true;
            Enlist(*component);
            Call(*component, START);
        }
    }
    pending.clear();
}

void Scheduler::RunUpdates(List list)
{
    std::vector<Ref<Component>>& components = m_lists[list];
    // What a callback adds lands past `count` and waits for the next pass. If one of 4 entries has
    // stopped, `kept` ends at 3, and the erase slides any newcomers down over the gap.
    const size_t count = components.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = components[i].Get();
        if (component && component->m_isRunning) {
            components[kept++] = components[i];
            Call(*component, list);
        } else if (component) {
            component->m_listedIn &= ~(1 << list);
        }
    }
    components.erase(components.begin() + kept, components.begin() + count);
}

void Scheduler::DestroyLater(Ref<Tracked> objectOrComponent, float delay)
{
    // A negative or NaN delay counts as 0.
    m_doomed.push_back({ objectOrComponent, Time::PreciseNow() + (delay > 0 ? delay : 0) });
}

void Scheduler::Bury(std::unique_ptr<Tracked> remains)
{
    m_buried.push_back(std::move(remains));
}

void Scheduler::RunDestruction()
{
    // By index: what an `OnDestroy` destroys goes in this same pass.
    for (size_t i = 0; i < m_doomed.size(); ++i) { // NOLINT(modernize-loop-convert)
        // A copy, since destroying may append to `m_doomed` and move its storage.
        const Doomed doomed = m_doomed[i];
        if (doomed.time > Time::PreciseNow()) {
            continue;
        }
        if (const auto object = doomed.target.As<SceneObject>()) {
            object->DestroyImmediately();
        } else if (const auto component = doomed.target.As<Component>()) {
            component->RemoveImmediately();
        }
    }
    std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.target; });
    m_buried.clear();
}
