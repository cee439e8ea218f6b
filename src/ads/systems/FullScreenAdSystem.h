#pragma once

#include "ads/systems/AdSystemBase.h"
#include "engine/scene/Routine.h"

namespace VXAds {

class ClearAdPopUp;

/// What interstitials and rewarded videos share: the knowledge that an ad is on the screen, and the
/// pop-up beneath it by which the player can end a request whose ad never reports back.
class FullScreenAdSystem : public AdSystemBase {
public:
    ~FullScreenAdSystem() override;

    /// Of either format.
    static bool IsAdShowing() { return s_systemsShowing > 0; }

protected:
    /// `clearLog` tells of the removal of the pop-up.
    FullScreenAdSystem(AdFormat format, std::string_view clearLog)
        : AdSystemBase(format)
        , m_clearLog(clearLog)
    {
    }

    /// The player closed the pop-up.
    virtual void OnClearPopUpClosed() = 0;

    bool IsOwnAdShowing() const { return m_isShowing; }
    /// Does nothing while this system is showing.
    void BeginShowing();
    /// Leaves an ad of the other format alone.
    void EndShowing();

private:
    void ShowClearPopUp();

    static inline int s_systemsShowing = 0;

    std::string_view m_clearLog;
    bool m_isShowing = false;
    RoutineHandle m_clearRoutine;
    Ref<ClearAdPopUp> m_clearPopUp;
};

} // namespace VXAds
