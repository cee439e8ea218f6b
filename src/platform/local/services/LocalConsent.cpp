/*
 * Decides whether the player must be asked for consent, shows the form and keeps the answer in the
 * preferences. Update has to succeed first, because LoadForm refuses while the status is UNKNOWN,
 * and ShowForm refuses until a form is loaded. Answer closes the form, stores the choice and moves
 * the status on. Outcomes reach the caller through Reply, which posts them to the mailbox.
 */
#include "platform/local/services/LocalConsent.h"

#include <algorithm>

namespace platform {
namespace {

constexpr size_t PURPOSE_COUNT = 10;
constexpr int INVALID_OPERATION = 3;

/// The European Economic Area, the United Kingdom and Switzerland.
constexpr std::string_view CONSENT_COUNTRIES[] { "AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK",
    "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MT",
    "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK" };

} // namespace

LocalConsent::LocalConsent(
    Mailbox& mailbox, PreferenceStore& preferences, const DeviceFacts& device)
    : m_mailbox(mailbox)
    , m_preferences(preferences)
    , m_device(device)
{
}

ConsentStatus LocalConsent::FindStatus(bool isUnderAge) const
{
    // Only the key's presence counts, not its value, so a stored refusal also reads as OBTAINED
    // and the player is not asked again.
    if (m_preferences.HasKey(PURPOSE_CONSENTS_KEY)) {
        return ConsentStatus::OBTAINED;
    }
    // A child cannot consent, and so is not asked.
    const bool mustAsk =
        !isUnderAge && std::ranges::count(CONSENT_COUNTRIES, m_device.Describe().region) != 0;
    return mustAsk ? ConsentStatus::REQUIRED : ConsentStatus::NOT_REQUIRED;
}

void LocalConsent::Update(bool isUnderAge, Done done)
{
    // A scripted failure leaves the previous status standing.
    if (!scriptedError) {
        m_status = FindStatus(isUnderAge);
    }
    Reply(std::move(done), scriptedError);
}

void LocalConsent::LoadForm(Done done)
{
    if (scriptedError || !IsFormAvailable()) {
        Reply(std::move(done),
            scriptedError.value_or(ConsentError { INVALID_OPERATION, "No form is available" }));
        return;
    }
    m_isLoaded = true;
    Reply(std::move(done), std::nullopt);
}

void LocalConsent::ShowForm(Done dismissed)
{
    if (scriptedError || !m_isLoaded || m_form) {
        const char* reason = m_form ? "The form is already showing" : "No form is loaded";
        Reply(std::move(dismissed),
            scriptedError.value_or(ConsentError { INVALID_OPERATION, reason }));
        return;
    }
    m_form.emplace("ConsentForm");
    m_form->OnPress("Agree", [this] { Answer(true); });
    m_form->OnPress("Decline", [this] { Answer(false); });
    m_dismissed = std::move(dismissed);
}

void LocalConsent::Answer(bool agrees)
{
    if (!IsFormShowing()) {
        return;
    }
    m_form.reset();
    // Agreeing stores "1111111111" and declining "0000000000"; FindStatus looks for this key.
    m_preferences.SetString(PURPOSE_CONSENTS_KEY, std::string(PURPOSE_COUNT, agrees ? '1' : '0'));
    m_status = ConsentStatus::OBTAINED;
    // Emptying m_dismissed here means that one showing answers its caller once.
    Reply(std::exchange(m_dismissed, {}), std::nullopt);
}

void LocalConsent::Reply(Done done, std::optional<ConsentError> error)
{
    m_mailbox.Post([done = std::move(done), error = std::move(error)] { CallIfSet(done, error); });
}

} // namespace platform
