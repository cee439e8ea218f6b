#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RoutineRunner.h"

#include <array>
#include <memory>
#include <vector>

/// Keeps the lists that a frame works through: who starts, who updates, who is to be destroyed.
/// The engine's own.
class Scheduler {
public:
    enum List { START, FIXED_UPDATE, UPDATE, LATE_UPDATE, LIST_COUNT };

    /// A list of components on loan, so that switching objects allocates nothing. Loans may nest.
    class Scratch {
    public:
        Scratch();
        ~Scratch();
        std::vector<Ref<Component>>& operator*() { return m_list; }
        std::vector<Ref<Component>>* operator->() { return &m_list; }

    private:
        std::vector<Ref<Component>> m_list;
    };

    static Scheduler& Get();

    RoutineRunner& Routines() { return m_routines; }

    /// Files a component that was just enabled. It leaves the lists by itself once it is not.
    void Enlist(Component& component);
    void RunStarts();
    void RunUpdates(List list);

    void DestroyLater(Ref<Tracked> objectOrComponent, float delay);
    /// Holds the memory of something destroyed until the frame ends: its code may still be running.
    void Bury(std::unique_ptr<Tracked> remains);
    void RunDestruction();

private:
    struct Doomed {
        Ref<Tracked> target;
        double time;
    };

    void Add(List list, Component& component);

    std::array<std::vector<Ref<Component>>, LIST_COUNT> m_lists;
    std::vector<std::vector<Ref<Component>>> m_spareLists;
    std::vector<Doomed> m_doomed;
    std::vector<std::unique_ptr<Tracked>> m_buried;
    RoutineRunner m_routines;
};
