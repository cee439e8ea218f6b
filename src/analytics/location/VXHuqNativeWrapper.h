#pragma once

#include <memory>

namespace VXCore::Native::Huq {

/// The phone's side of the location-data partner: it starts recording with the build's key.
class VXHuqAndroidNative {
public:
    void Initialize();
};

/// Starts the location-data partner on the phone. Making one starts nothing; each `Initialize`
/// starts a recording, so the caller makes it once.
class VXHuqNativeWrapper {
public:
    VXHuqNativeWrapper();
    ~VXHuqNativeWrapper();

    void Initialize();

private:
    std::unique_ptr<VXHuqAndroidNative> m_native;
};

} // namespace VXCore::Native::Huq
