#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/save/BucketBase.h"

namespace VXCore {

/// Where the project plugs its own save buckets into the service layer.
class SaveDataInterface : public BaseBehaviour {
public:
    virtual void CreateProjectBuckets(BucketList& bucketsToAdd) = 0;

    COMPONENT(SaveDataInterface, BaseBehaviour);
};

} // namespace VXCore
