#pragma once

#include "engine/base/Ref.h"

#include <memory>

namespace VXCore::Native::Huq {
class VXHuqNativeWrapper;
}

namespace VXCore::Huq {

/// Decides once, when the first remote settings arrive, whether the location-data partner records
/// on this device: only when the settings switch it on for the country of the mobile network. A
/// later change of the settings changes nothing until the next start.
class HuqManager : public Tracked {
public:
    HuqManager();
    ~HuqManager() override;

private:
    void HandleGameSettingsUpdated();
    void InitializeHuqSystem();

    std::unique_ptr<Native::Huq::VXHuqNativeWrapper> m_huqWrapper;
};

} // namespace VXCore::Huq
