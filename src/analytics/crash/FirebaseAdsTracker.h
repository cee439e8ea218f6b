#pragma once

namespace VXFirebase::FirebaseAdsTracker {

/// Counts an ad that was watched to its end, and reports every fifth as a milestone.
void FirebaseAdWatchedEvent();

} // namespace VXFirebase::FirebaseAdsTracker
