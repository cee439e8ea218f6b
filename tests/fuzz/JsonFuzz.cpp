// Both readers of JSON: the engine's, for content, the services file and remote config, and the
// save's, for buckets, requests and server answers. Neither may do more than refuse its input, and
// what one accepts must survive being written out and read again.
#include "core/json/JsonSerializer.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InstallPlatform();
    const std::string_view text = fuzz::Text(data, size);
    try {
        const Json value = Json::Parse(text);
        if (Json::Parse(value.Dump()) != value) {
            __builtin_trap();
        }
    } catch (const JsonError&) {
    }

    // A save's numbers may change kind on the way back ("4." is a float, written as 4), and bytes
    // that are not UTF-8 become U+FFFD, but what was written once must read back as it was.
    bool success = false;
    const VXCore::JsonValue value = VXCore::JsonSerializer::JsonDecode(text, success);
    if (success) {
        using VXCore::JsonSerializer::JsonDecode;
        using VXCore::JsonSerializer::JsonEncode;
        const OptionalText once = JsonEncode(value);
        const VXCore::JsonValue settled = once ? JsonDecode(*once) : VXCore::JsonValue();
        const OptionalText twice = JsonEncode(settled);
        if (!once || !twice || JsonDecode(*twice) != settled) {
            __builtin_trap();
        }
    }
    return 0;
}
