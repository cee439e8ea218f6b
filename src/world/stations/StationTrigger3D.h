#pragma once

#include "engine/physics/Contacts.h"
#include "world/stations/Station.h"

namespace VXArcadeIdle {

/// A zone that offers whoever is in it to its stations: on entering, on coming to a stand, and
/// twice a second.
class StationTrigger3D : public BaseBehaviour, public ITriggerListener {
public:
    void OnTriggerStay(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    const std::vector<Ref<Station>>& GetStations() const { return m_stations; }

private:
    std::vector<Ref<Station>> m_stations;
    /// Of the last try; negative when there has been none.
    float m_timeStamp = -1;
    bool m_lastFrameWasMoving = false;

    COMPONENT(StationTrigger3D, BaseBehaviour, m_stations);
};

} // namespace VXArcadeIdle
