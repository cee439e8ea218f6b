// The file of requests that wait for the network, as a run left it.
#include "core/requests/CoreRequestsCache.h"
#include "engine/base/Files.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InstallPlatform();
    const VXCore::CoreRequestsCache cache;
    // A disk that refuses the file says nothing of the reader.
    if (!Files::Write(cache.GetPath(), fuzz::Text(data, size))) {
        return -1;
    }
    cache.Read();
    return 0;
}
