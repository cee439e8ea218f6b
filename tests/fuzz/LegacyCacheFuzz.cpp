// The object graph that earlier versions of the game left as their server cache.
#include "economy/legacy/ServerCacheUtils.h"
#include "fuzz/FuzzInput.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InstallPlatform();
    try {
        VXZindle::ServerCacheUtils::Decode(fuzz::Text(data, size));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
