#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <string>
#include <vector>

namespace VXCore {

/// Where the project says when the player's touches count.
class CoreInputInterface : public BaseBehaviour {
public:
    int GetMaxFingerCount() const { return m_maxFingerCount; }
    bool GetStopInputDuringAds() const { return m_stopInputDuringAds; }
    /// The classes of the pop-ups under which input stops. A derived class does not match.
    const std::vector<std::string>& GetPopUpsToStopInput() const { return m_popUpsToStopInput; }

    void CheckContent() const override
    {
        for (const std::string& name : m_popUpsToStopInput) {
            if (!TypeInfo::Find(name)) {
                throw ContentError("popUpsToStopInput: there is no class \"" + name + '"');
            }
        }
    }

private:
    int m_maxFingerCount = 1;
    bool m_stopInputDuringAds = true;
    std::vector<std::string> m_popUpsToStopInput;

    COMPONENT(CoreInputInterface, BaseBehaviour, m_maxFingerCount, m_stopInputDuringAds,
        m_popUpsToStopInput);
};

} // namespace VXCore
