#pragma once

#include "platform/local/Mailbox.h"
#include "platform/local/Overlay.h"
#include "platform/phone/DeviceFacts.h"
#include "platform/phone/PreferenceStore.h"
#include "platform/services/ConsentService.h"

namespace platform {

/// A form of two buttons, which players in the consent countries must answer once. Elsewhere it is
/// there for those who ask for it. Either answer counts as obtained.
class LocalConsent final : public ConsentService {
public:
    LocalConsent(Mailbox& mailbox, PreferenceStore& preferences, const DeviceFacts& device);

    void Update(bool isUnderAge, Done done) override;
    ConsentStatus GetStatus() const override { return m_status; }
    bool IsFormAvailable() const override { return m_status != ConsentStatus::UNKNOWN; }
    void LoadForm(Done done) override;
    void ShowForm(Done dismissed) override;

    bool IsFormShowing() const { return m_form.has_value(); }
    /// What the form's buttons do.
    void Answer(bool agrees);

    /// While set, every request fails with it.
    std::optional<ConsentError> scriptedError;

private:
    ConsentStatus FindStatus(bool isUnderAge) const;
    void Reply(Done done, std::optional<ConsentError> error);

    Mailbox& m_mailbox;
    PreferenceStore& m_preferences;
    const DeviceFacts& m_device;
    ConsentStatus m_status = ConsentStatus::UNKNOWN;
    bool m_isLoaded = false;
    std::optional<Overlay> m_form;
    Done m_dismissed;
};

} // namespace platform
