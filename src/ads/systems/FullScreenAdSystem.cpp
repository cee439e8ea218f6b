/*
 * Keeps a count of the systems with an ad on the screen and, half a second into a show, puts up
 * the clear pop-up that lets the player end the request; EndShowing takes back both.
 */
#include "ads/systems/FullScreenAdSystem.h"

#include "ads/manager/AdsInterface.h"
#include "ads/shared/AdsContext.h"

namespace VXAds {
namespace {

constexpr float CLEAR_POP_UP_WAIT_SECONDS = 0.5f;

} // namespace

FullScreenAdSystem::~FullScreenAdSystem()
{
    // The flag counts as 1 or 0, so a system destroyed in the middle of an ad takes back just its
    // own share.
    s_systemsShowing -= m_isShowing;
}

void FullScreenAdSystem::BeginShowing()
{
    if (std::exchange(m_isShowing, true)) {
        return;
    }
    ++s_systemsShowing;
    if (m_delegate && m_delegate->GetAdClearTemplate()) {
        m_clearRoutine = WaitAndDo(RealSeconds(CLEAR_POP_UP_WAIT_SECONDS),
            Bind(this, &FullScreenAdSystem::ShowClearPopUp));
    }
}

void FullScreenAdSystem::ShowClearPopUp()
{
    m_clearPopUp = VXCore::PopUpBase::ShowPopup<ClearAdPopUp>(
        m_delegate->GetAdClearTemplate(), Bind(this, &FullScreenAdSystem::OnClearPopUpClosed));
}

void FullScreenAdSystem::EndShowing()
{
    if (!std::exchange(m_isShowing, false)) {
        return;
    }
    --s_systemsShowing;
    // An ad that ends within the half second never brings up the pop-up.
    m_clearRoutine.Stop();
    if (const Ref<ClearAdPopUp> popUp = std::exchange(m_clearPopUp, nullptr)) {
        LogAds(m_clearLog);
        // Switched off, so that an outro that ends in this frame calls nobody.
        popUp->GetObject()->SetActive(false);
        popUp->GetObject()->Destroy();
    }
}

} // namespace VXAds
