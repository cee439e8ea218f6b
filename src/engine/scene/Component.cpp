/*
 * Moves a component through its life: asleep, waking, awake, destroyed. `Refresh` compares what
 * the switches ask for with what is running and sends the callbacks for the difference, so code
 * that changes a switch or the stage calls it afterwards. Destruction goes through
 * `SendOnDestroy`, then `End`, which stops the routines.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"

void Component::SetEnabled(bool enabled)
{
    if (enabled != m_enabled) {
        m_enabled = enabled;
        m_object->NoteStructureChange();
        Refresh();
    }
}

void Component::Refresh()
{
    if (m_stage == Stage::ASLEEP && m_object->IsActiveInHierarchy()) {
        // Set before `Awake`, which may itself flip a switch and come back here: the nested call
        // neither wakes the component twice nor enables it early.
        m_stage = Stage::WAKING;
        Guard("Awake", [this] { Awake(); });
        // `Awake` may have destroyed the component, and that stage must not be overwritten.
        if (m_stage == Stage::WAKING) {
            m_stage = Stage::AWAKE;
        }
    }
    const bool shouldRun = m_stage == Stage::AWAKE && m_enabled && m_object->IsActiveInHierarchy();
    if (shouldRun == m_isRunning) {
        return;
    }
    // Recorded before the callback, so if `OnEnable` calls `SetEnabled(false)`, the nested call
    // sees a running component and sends `OnDisable`.
    m_isRunning = shouldRun;
    if (shouldRun) {
        Scheduler::Get().Enlist(*this);
        Guard("OnEnable", [this] { OnEnable(); });
    } else {
        Guard("OnDisable", [this] { OnDisable(); });
    }
}

void Component::Remove()
{
    Scheduler::Get().DestroyLater(this, 0);
}

void Component::RemoveImmediately()
{
    if (m_stage == Stage::DESTROYED) {
        return;
    }
    SendOnDestroy();
    End();
    auto& siblings = m_object->m_components;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // The scheduler takes ownership, so `erase` drops only an empty pointer and does not delete
    // the component whose method is running.
    Scheduler::Get().Bury(std::move(*place));
    siblings.erase(place);
    m_object->NoteStructureChange();
}

void Component::SendOnDestroy()
{
    // With the stage already DESTROYED, `Refresh` can only switch off, so `OnDisable` precedes
    // `OnDestroy`. The old stage tells whether it ever woke.
    const Stage stage = std::exchange(m_stage, Stage::DESTROYED);
    Refresh();
    if (stage == Stage::WAKING || stage == Stage::AWAKE) {
        Guard("OnDestroy", [this] { OnDestroy(); });
    }
}

void Component::End()
{
    m_stage = Stage::DESTROYED;
    m_isRunning = false;
    StopAllRoutines();
    EndLifetime();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!m_object->IsActiveInHierarchy() || m_stage == Stage::DESTROYED) {
        Log::Error("{} on \"{}\" cannot start a routine: it is not active", GetType().name,
            m_object->GetPath());
        return {};
    }
    // The handle is filed before the first step, which may already stop all the routines.
    std::erase_if(m_routines, [](const RoutineHandle& handle) { return !handle; });
    const RoutineHandle handle =
        m_routines.emplace_back(Scheduler::Get().Routines().Add(this, std::move(routine)));
    RoutineRunner::TakeFirstStep(handle);
    return handle;
}

void Component::StopAllRoutines()
{
    while (!m_routines.empty()) {
        const RoutineHandle handle = m_routines.back();
        // Taken off the list before it is stopped, so a nested call does not meet the same handle
        // again.
        m_routines.pop_back();
        handle.Stop();
    }
}

void Component::ReportFailure(std::string_view callbackName, const std::exception& failure) const
{
    Log::Error("{} on \"{}\" failed in {}: {}", GetType().name, m_object->GetPath(), callbackName,
        failure.what());
}
