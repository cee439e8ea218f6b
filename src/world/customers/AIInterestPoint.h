#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <map>
#include <vector>

namespace VXArcadeIdle {
class Station;
}

/// A spot to which the shop's characters walk. It is on offer while it is enabled and nobody has
/// claimed it.
class AIInterestPoint : public BaseBehaviour {
public:
    enum class Type {
        GUN_RACK_CUSTOMER, ///< Its station is the rack's collection side.
        MINIGAME_TILT, ///< Its object is what the visitor faces.
        EXIT,
        GUN_PRODUCTION, ///< Its station is the table.
        GUN_RACK_ASSISTANT, ///< Its station is the rack's deposit side.
        GUN_RACK_VIP, ///< Its station is the rack's collection side.
    };

    /// One of the free spots, at random, or none. It is not claimed by this.
    static Ref<AIInterestPoint> GetAvailablePoint(Type type);
    /// Of the free spots.
    static int GetPointCount(Type type);

    Ref<VXArcadeIdle::Station> Station() const { return m_station; }
    Ref<SceneObject> Object() const { return m_object; }
    /// A claim outlasts being switched off.
    void SetOccupied(bool occupied) { m_occupied = occupied; }

    void OnEnable() override { AddPoint(this); }
    void OnDisable() override { RemovePoint(this); }
    void CheckContent() const override;

private:
    static void AddPoint(Ref<AIInterestPoint> point);
    static void RemovePoint(Ref<AIInterestPoint> point);
    static std::vector<Ref<AIInterestPoint>> ListFreePoints(Type type);

    static inline std::map<Type, std::vector<Ref<AIInterestPoint>>> s_points;

    Type m_type = Type::GUN_RACK_CUSTOMER;
    Ref<VXArcadeIdle::Station> m_station;
    Ref<SceneObject> m_object;
    bool m_occupied = false;

    COMPONENT(AIInterestPoint, BaseBehaviour, m_type, m_station, m_object);
};
