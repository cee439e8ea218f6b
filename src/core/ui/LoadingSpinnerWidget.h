#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <vector>

namespace VXCore {

/// A spinner that shows for as long as any request is pending.
class LoadingSpinnerWidget : public BaseBehaviour {
public:
    void Awake() override { ActivateSpinner(m_numPendingRequests > 0); }

    void AddRequest();
    void RemoveRequest();
    void Clear();
    void ActivateSpinner(bool activate);
    void ActivateTurnOnObjects(bool activate);

private:
    /// Shown and hidden together with the spinner.
    std::vector<Ref<SceneObject>> m_turnOnObjects;
    int m_numPendingRequests = 0;

    COMPONENT(LoadingSpinnerWidget, BaseBehaviour, m_turnOnObjects);
};

} // namespace VXCore
