#pragma once

#include "core/seams/SaveDataInterface.h"

/// Gives the save-data manager the game's own buckets.
class ProjectSaveDataInterface : public VXCore::SaveDataInterface {
public:
    void CreateProjectBuckets(VXCore::BucketList& bucketsToAdd) override;

    COMPONENT(ProjectSaveDataInterface, VXCore::SaveDataInterface);
};

// For parts of the game layer that this game leaves idle. The seam creates the tournaments' bucket
// all the same, so that their state is kept; the arcade-idle one it leaves to a project that wants
// it.
extern const VXCore::BucketDefinition BucketArcadleIdle;
extern const VXCore::BucketDefinition BucketTournaments;
