#pragma once

namespace VXCore {

enum class RuntimePlatform { ANDROID, IOS };

namespace PlatformUtils {

/// The kind of phone that the services take this for. The desktop's local platform stands for an
/// Android phone.
constexpr RuntimePlatform GetEffectiveRuntimePlatform()
{
    return RuntimePlatform::ANDROID;
}

} // namespace PlatformUtils

} // namespace VXCore
