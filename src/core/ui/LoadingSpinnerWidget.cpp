/*
 * Counts pending requests and switches the spinner with the count. Each AddRequest needs its own
 * RemoveRequest, while Clear forgets them all.
 */
#include "core/ui/LoadingSpinnerWidget.h"

namespace VXCore {

void LoadingSpinnerWidget::AddRequest()
{
    ++m_numPendingRequests;
    ActivateSpinner(true);
}

void LoadingSpinnerWidget::RemoveRequest()
{
    // One removal too many takes the count to -1, and Clear sets it back to 0, so the next request
    // still shows the spinner.
    if (--m_numPendingRequests <= 0) {
        Clear();
    }
}

void LoadingSpinnerWidget::Clear()
{
    m_numPendingRequests = 0;
    ActivateSpinner(false);
}

void LoadingSpinnerWidget::ActivateSpinner(bool activate)
{
    ActivateTurnOnObjects(activate);
    GetObject()->SetActive(activate);
}

void LoadingSpinnerWidget::ActivateTurnOnObjects(bool activate)
{
    for (const Ref<SceneObject>& object : m_turnOnObjects) {
        object->SetActive(activate);
    }
}

} // namespace VXCore
