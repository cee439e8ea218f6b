#pragma once

#include "core/seams/SaveDataInterface.h"

/// Gives the save-data manager the game's own buckets.
class ProjectSaveDataInterface : public VXCore::SaveDataInterface {
public:
    void CreateProjectBuckets(VXCore::BucketList& bucketsToAdd) override;

    COMPONENT(ProjectSaveDataInterface, VXCore::SaveDataInterface);
};

// For parts of the game layer that this game leaves idle: the seam creates neither.
extern const VXCore::BucketDefinition BucketArcadleIdle;
extern const VXCore::BucketDefinition BucketTournaments;
