/*
 * Turns each trigger into the same pulse of the phone's motor. `Trigger` does not look at
 * `IsSupported`, so the caller has to.
 */
#include "core/haptics/HapticsBase.h"

#include "core/logging/Debugger.h"
#include "platform/phone/DeviceFacts.h"
#include "platform/phone/HapticMotor.h"

namespace VXCore {
namespace {

// Inclusive: 1024 counts as supported, 1023 does not.
constexpr int LEAST_MEMORY_MEGABYTES = 1024;

} // namespace

HapticsAndroid::HapticsAndroid()
{
    Debugger::Log("HapticsAndroid()", SharedSystems::HAPTICS);
}

bool HapticsAndroid::IsSupported() const
{
    return platform::Get().Device().Describe().memoryMegabytes >= LEAST_MEMORY_MEGABYTES;
}

void HapticsAndroid::Trigger(HapticType /*type*/)
{
    Debugger::Log("Trigger() Android", SharedSystems::HAPTICS);
    platform::Get().Haptics().Pulse();
}

} // namespace VXCore
