#pragma once

#include "core/behaviour/BaseBehaviour.h"

namespace VXGameplay {

/// The top of a scenario scene's content. As it wakes it lays its start point where the scene
/// handler expects the next piece, so that the scenes of a scenario chain like pieces of track.
class SceneRoot : public BaseBehaviour {
public:
    void Awake() override;

    // Offsets from the root's position, turned with it.
    Vec3 StartPoint() const { return GetObject()->TransformDirection(m_startPosition); }
    Vec3 EndPoint() const { return GetObject()->TransformDirection(m_endPosition); }
    Vec3 EndPointForward() const { return GetObject()->TransformDirection(m_endPointForward); }

    void SetStartPoint(Vec3 point) { m_startPosition = point; }
    void SetEndPoint(Vec3 point) { m_endPosition = point; }
    void SetEndPointForward(Vec3 direction) { m_endPointForward = direction; }

    // The same points in the world, with the root's rotation left out, as one would drag them.
    Vec3 StartPointEditor() const { return GetObject()->GetPosition() + m_startPosition; }
    Vec3 EndPointEditor() const { return GetObject()->GetPosition() + m_endPosition; }
    Vec3 EndPointForwardEditor() const { return m_endPointForward; }
    void SetStartPointEditor(Vec3 point) { m_startPosition = point - GetObject()->GetPosition(); }
    void SetEndPointEditor(Vec3 point) { m_endPosition = point - GetObject()->GetPosition(); }

private:
    Vec3 m_startPosition;
    Vec3 m_endPosition;
    Vec3 m_endPointForward = Maths::FORWARD;

    COMPONENT(SceneRoot, BaseBehaviour, m_startPosition, m_endPosition, m_endPointForward);
};

/// Marks an object as part of a root's tree. It does nothing itself.
class SceneRootHierarchy : public BaseBehaviour {
    COMPONENT(SceneRootHierarchy, BaseBehaviour);
};

} // namespace VXGameplay
