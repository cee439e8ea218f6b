#pragma once

#include "engine/scene/Component.h"

class NavMesh;
class Route;

/// Walks its object over the active `NavMeshSurface` and turns it the way it goes. Agents step
/// round each other but never push or block, so every one arrives. Close to its goal it walks
/// into no one who stands: it arrives beside them instead, and walks on to the goal itself once
/// they leave, so that several who share a goal, or stand in a line, stand apart.
/// Placing the object by hand, or switching it off and on, keeps the destination.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    void OnEnable() override;
    void OnDisable() override;

    /// Plans the way at once. A goal that cannot be reached is approached as nearly as can be.
    /// Answers false when the agent or the goal is far from the mesh; it then stands and waits for
    /// the mesh to change.
    bool SetDestination(Vec3 destination);
    const std::optional<Vec3>& GetDestination() const { return m_destination; }
    void ResetPath();
    /// Along the way. Exactly 0 at its end and with no destination; infinite while there is no way.
    float GetRemainingDistance() const;
    /// Jumps to the place on the mesh that is nearest, and drops the destination. Where there is
    /// none it goes to `position` itself and answers false.
    bool Warp(Vec3 position);

    Vec3 GetVelocity() const { return m_velocity; }
    float GetRadius() const { return m_radius; }
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    float GetAcceleration() const { return m_acceleration; }
    void SetAcceleration(float acceleration) { m_acceleration = acceleration; }
    float GetStoppingDistance() const { return m_stoppingDistance; }
    void SetStoppingDistance(float distance) { m_stoppingDistance = distance; }

private:
    friend class NavigationSystem;

    /// An agent as the others see it during one frame.
    struct Presence {
        const NavMeshAgent* agent;
        Vec3 position;
        Vec3 velocity;
        float radius;
    };

    /// Catches up with a changed mesh or a moved object. False when the agent is off the mesh.
    bool Settle(NavMesh& mesh);
    void Plan(NavMesh& mesh);
    void Advance(NavMesh& mesh, std::span<const Presence> crowd);
    enum class Way {
        CLEAR,
        /// Close to its goal, one who stands short of it is in the way; it steps round them.
        ASIDE,
        /// Close to its goal, one who walks is in the way; it waits for them to pass.
        CROSSED,
        /// One stands on its goal, or has arrived at the same goal; it stops and has arrived
        /// beside them.
        TAKEN,
    };

    /// What is in the way of `step`, which it may turn aside.
    Way LookAhead(Vec3 from, Vec3& step, std::span<const Presence> crowd) const;
    /// One who waits beside others and stands in them steps out of them.
    void MakeRoom(NavMesh& mesh, std::span<const Presence> crowd);
    bool HasArrived() const;
    /// From -1, hard left, to 1.
    float ChooseSwerve(Vec3 heading, std::span<const Presence> crowd) const;
    void Place(Vec3 position);

    float m_speed = 3.5f;
    float m_acceleration = 8;
    /// In degrees a second.
    float m_angularSpeed = 540;
    float m_stoppingDistance = 0;
    float m_radius = 0.35f;

    std::unique_ptr<Route> m_route;
    std::optional<Vec3> m_destination;
    bool m_hasWay = false;
    bool m_isBeside = false;
    Vec3 m_placedAt;
    Vec3 m_velocity;
    float m_pace = 0;
    float m_swerve = 0;

    COMPONENT(NavMeshAgent, Component, m_speed, m_acceleration, m_angularSpeed, m_stoppingDistance,
        m_radius);
};
