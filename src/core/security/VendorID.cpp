/*
 * Returns the saved identifier, or makes one and stores it under a fixed key, so later calls read
 * the same value back.
 */
#include "core/security/VendorID.h"

#include "core/facade/Vexmoor.h"
#include "core/security/Encryption.h"
#include "engine/base/Random.h"
#include "engine/base/TextFormat.h"
#include "engine/base/Time.h"
#include "platform/phone/DeviceFacts.h"

namespace VXCore::VendorID {

std::string Get()
{
    constexpr std::string_view KEY = "vendor_id";
    std::string id = Vexmoor::GetString(KEY, "");
    if (id.empty()) {
        const std::string& deviceId = platform::Get().Device().Describe().uniqueId;
        // "n/a" stands for a missing device identifier. Hashing it would give all such devices the
        // same result, so they get a random one.
        id = deviceId == "n/a" ? GetRandomVendorID() : Encryption::CalculateMD5Hash(deviceId);
        Vexmoor::SetString(KEY, id);
    }
    return id;
}

std::string GetRandomVendorID()
{
    constexpr size_t DIGIT_COUNT = 26;
    const std::string seed = ToText(Time::EpochMilliseconds()) + ToText(Random::Value());
    // Six letters and 26 digits make 32 characters, the length of a whole MD5 text.
    return "random" + Encryption::CalculateMD5Hash(seed).substr(0, DIGIT_COUNT);
}

} // namespace VXCore::VendorID
