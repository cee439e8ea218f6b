#pragma once

#include <string>

/// The identifier by which outside services know this device.
namespace VXCore::VendorID {

/// Made on first use and saved, so it outlasts a change of the device's own identifier.
std::string Get();
/// For a device that has no identifier: 32 characters that begin with "random".
std::string GetRandomVendorID();

} // namespace VXCore::VendorID
