#pragma once

#include "core/save/BucketBase.h"

namespace VXCore {

/// The service layer's own buckets, in the order in which they are loaded and written.
BucketList CreateCoreBuckets();
/// The buckets that come with a market.
BucketList CreateMarketBuckets();

// For a project that wants them: start-up creates none of these.
extern const BucketDefinition BucketBank;
extern const BucketDefinition BucketMission;
extern const BucketDefinition BucketPalette;
extern const BucketDefinition BucketQuests;

} // namespace VXCore
