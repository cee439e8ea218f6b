#include "core/facade/RatingAccess.h"

namespace VXCore {

void Zuvadiri::InitialiseRatingZuvadiri(Ref<IRatingsManager> ratingsManager)
{
    Fill(Instance().m_ratingAccess, ratingsManager);
}

void RatingAccess::TryShowRatingPopUp()
{
    if (m_ratingsManager) {
        m_ratingsManager->TryShowRatingsPopUp();
    }
}

} // namespace VXCore
