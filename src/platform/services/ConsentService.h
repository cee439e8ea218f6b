#pragma once

#include "platform/Platform.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class ConsentStatus { UNKNOWN, NOT_REQUIRED, REQUIRED, OBTAINED };

struct ConsentError {
    int code = 0;
    std::string message;
};

/// The form that asks for consent to tracking, where the law wants it asked.
class ConsentService {
public:
    using Done = std::function<void(const std::optional<ConsentError>& error)>;

    /// The preference that holds the answer: "1" or "0" for each purpose.
    static constexpr std::string_view PURPOSE_CONSENTS_KEY = "IABTCF_PurposeConsents";

    virtual ~ConsentService() = default;

    /// Finds out the status, and whether there is a form.
    virtual void Update(bool isUnderAge, Done done) = 0;
    virtual ConsentStatus GetStatus() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Done done) = 0;
    /// Shows the loaded form, also when it was answered before. `dismissed` follows the answer.
    virtual void ShowForm(Done dismissed) = 0;
};

} // namespace platform
