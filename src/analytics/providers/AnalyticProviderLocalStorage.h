#pragma once

#include "core/json/JsonValue.h"

#include <optional>
#include <vector>

namespace VXAnalytics {

/// Keeps on the device the analytics events that are not to be sent yet, one numbered page each in
/// the save bucket "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE". A page is on disk from the next save
/// of the buckets, as at a pause. Main thread only.
class AnalyticProviderLocalStorage {
public:
    /// Reads how many pages are in use. Every other operation does so first if need be, so that no
    /// event can be written over a page that is still waiting from an earlier run.
    void Initialise();

    void SaveEvent(const VXCore::Hashtable& table);
    /// A table that cannot be written still uses up its page.
    void SaveEvent(const std::vector<VXCore::Hashtable>& tables);
    /// Every page in order, but those that cannot be read. `clear` frees the pages.
    std::vector<VXCore::Hashtable> GetAllEvents(bool clear);

private:
    int NumPages();
    void StorePageCount() const;

    /// Also the number of the next page to write.
    std::optional<int> m_numPages;
};

} // namespace VXAnalytics
