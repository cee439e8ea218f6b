#pragma once

#include "core/behaviour/SceneSingleton.h"

// What levels were laid out with before `SceneRoot` and `SceneHandler`.
namespace VXGameplay::Deprecated {

/// A piece of track that knows where the next one begins.
class Chunk : public BaseBehaviour {
public:
    Vec3 EndPoint() const { return GetObject()->TransformDirection(m_endPoint); }
    Vec3 EndPointForward() const { return GetObject()->TransformDirection(m_endPointForward); }
    void SetEndPoint(Vec3 endPoint) { m_endPoint = endPoint; }
    void HandleCleanChunks() { GetObject()->Destroy(); }

private:
    Vec3 m_endPoint;
    Vec3 m_endPointForward = Maths::FORWARD;

    COMPONENT(Chunk, BaseBehaviour, m_endPoint, m_endPointForward);
};

class ScenarioManager : public VXCore::SceneSingleton<ScenarioManager> {
    void Init() override { }

    COMPONENT(ScenarioManager, SceneSingleton<ScenarioManager>);
};

} // namespace VXGameplay::Deprecated
