// One stored bucket record, as the preference store hands it back: JSON around a gzip member in
// Base64, or the plain table.
#include "core/json/JsonSerializer.h"
#include "core/save/BucketBase.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InstallPlatform();
    const VXCore::JsonValue record = VXCore::JsonSerializer::JsonDecode(fuzz::Text(data, size));
    if (const auto* table = record.As<VXCore::Hashtable>()) {
        VXCore::BucketBase::BuildDecompressedData(*table);
    }
    return 0;
}
