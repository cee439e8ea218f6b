#pragma once

#include "core/haptics/HapticType.h"

namespace VXCore {

/// What makes one kind of device vibrate.
class HapticsBase {
public:
    virtual ~HapticsBase() = default;

    virtual bool IsSupported() const = 0;
    virtual void Trigger(HapticType type) = 0;
};

/// The phone's driver, on which every type feels like a long press.
class HapticsAndroid final : public HapticsBase {
public:
    HapticsAndroid();

    /// False on a device with little memory.
    bool IsSupported() const override;
    void Trigger(HapticType type) override;
};

} // namespace VXCore
