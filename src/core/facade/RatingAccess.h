#pragma once

#include "core/facade/Zuvadiri.h"

namespace VXCore {

/// What the facade asks of the rating service.
class IRatingsManager {
public:
    virtual ~IRatingsManager() = default;

    /// Asks the player to rate the game, if the settings and the player's history allow it.
    virtual void TryShowRatingsPopUp() = 0;
};

/// The area of the rating prompt. With no manager behind it nothing is asked.
class RatingAccess : public Tracked {
public:
    explicit RatingAccess(Ref<IRatingsManager> manager = {}) : m_ratingsManager(manager) { }

    void TryShowRatingPopUp();

private:
    Ref<IRatingsManager> m_ratingsManager;
};

} // namespace VXCore
