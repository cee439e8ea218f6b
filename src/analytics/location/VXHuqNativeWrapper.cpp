#include "analytics/location/VXHuqNativeWrapper.h"

#include "platform/services/LocationService.h"
#include "platform/services/ServiceSettings.h"

namespace VXCore::Native::Huq {

void VXHuqAndroidNative::Initialize()
{
    // The key is the build's, not the player's; it goes to the partner and nowhere else.
    platform::Get().Location().StartRecording(platform::Get().Services().locationKey);
}

VXHuqNativeWrapper::VXHuqNativeWrapper() = default;
VXHuqNativeWrapper::~VXHuqNativeWrapper() = default;

void VXHuqNativeWrapper::Initialize()
{
    m_native = std::make_unique<VXHuqAndroidNative>();
    m_native->Initialize();
}

} // namespace VXCore::Native::Huq
