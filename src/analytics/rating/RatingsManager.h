#pragma once

#include "core/facade/RatingAccess.h"

#include <string>

namespace VXRating {

/// Asks the player, once in the life of the install, to rate the game: through the store's own
/// review flow, or through the game's star pop-up. It asks only while the remote settings allow
/// it, after enough plays, and never on an install that has since been updated. Main thread only.
class RatingsManager : public Tracked, public VXCore::IRatingsManager {
public:
    /// The project's side: where the star pop-up comes from.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        /// Empty when there is none.
        virtual std::string GetRatePopUpTemplate() const = 0;
    };

    void Initialise(Ref<IDelegate> ratingDelegate) { m_delegate = ratingDelegate; }
    /// Each failing check ends the attempt without a word to the player.
    void TryShowRatingsPopUp() override;

private:
    void ShowStoreReview();

    Ref<IDelegate> m_delegate;
};

} // namespace VXRating
