#pragma once

#include "settings/documents/ServerObjectDocument.h"

namespace VXServer {

/// A product that is offered in a pop-up, and the rules for showing it.
struct ProductSpecialOffer : ServerObjectDocument {
    /// A measure, such as "boot_count", that must have reached `value`.
    struct Trigger : ServerObjectBase {
        std::string conditionType;
        int64_t value = 0;

        FIELDS(conditionType, value);

    protected:
        void AddMappings(ServerObjectMappings& keys) override;
    };

    std::string productCode;
    std::string oldProductCode; ///< The product whose price is shown as the previous one.
    std::string categoryID;
    std::string imageURL;
    std::string title;
    std::string subtitle;
    std::string body;
    std::string currentPricingDescriptor;
    std::string previousPricingDescriptor;
    std::vector<std::string> locations; ///< Empty: anywhere.
    std::vector<Trigger> triggers;
    int repeatCount = 0; ///< Showings after the first; -1 for no limit.
    int64_t cooldownTimer = 0; ///< Milliseconds.
    int cooldownSessions = 0;
    int cooldownBoots = 0;

    DERIVED_FIELDS(ServerObjectDocument, productCode, oldProductCode, categoryID, imageURL, title,
        subtitle, body, currentPricingDescriptor, previousPricingDescriptor, locations, triggers,
        repeatCount, cooldownTimer, cooldownSessions, cooldownBoots);

protected:
    void AddMappings(ServerObjectMappings& keys) override;
};

} // namespace VXServer
