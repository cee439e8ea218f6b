#pragma once

#include "platform/local/DataFolder.h"
#include "platform/local/LocalOptions.h"
#include "platform/local/ads/LocalAds.h"
#include "platform/local/network/LocalHttp.h"
#include "platform/local/network/LocalReachability.h"
#include "platform/local/network/LocalTimeServer.h"
#include "platform/local/phone/LocalAppDelegate.h"
#include "platform/local/phone/LocalDevice.h"
#include "platform/local/phone/LocalHaptics.h"
#include "platform/local/phone/LocalNotifications.h"
#include "platform/local/phone/LocalOpener.h"
#include "platform/local/phone/LocalWebView.h"
#include "platform/local/phone/SqlitePreferences.h"
#include "platform/local/services/LocalConsent.h"
#include "platform/local/services/LocalCrashReporter.h"
#include "platform/local/services/LocalRemoteConfig.h"
#include "platform/local/services/RecordingServices.h"

namespace platform {

/// The platform of a desktop computer, on which the whole game can be played with no account,
/// server or network. Its accessors answer the local classes, through which a test can script a
/// facility and see what became of it.
class LocalPlatform final : public Platform {
public:
    /// Hands a new platform to the current engine, which serves it at the start of each frame and
    /// keeps it until the last component is gone. Throws, with a message of one line, when the data
    /// folder cannot be used.
    static LocalPlatform& Install(LocalOptions options);
    /// The installed one. Throws when there is none.
    static LocalPlatform& Get() { return dynamic_cast<LocalPlatform&>(platform::Get()); }

    explicit LocalPlatform(LocalOptions options);

    void Update();
    /// Whether an answer from outside the process is awaited, which takes time of the wall clock.
    bool IsBusy() const { return m_http.IsBusy() || m_timeServer.IsBusy(); }
    const Outbox& GetOutbox() const { return m_outbox; }

    SqlitePreferences& Preferences() override { return m_preferences; }
    LocalDevice& Device() override { return m_device; }
    LocalHaptics& Haptics() override { return m_haptics; }
    LocalAppDelegate& Delegate() override { return m_delegate; }
    LocalOpener& Opener() override { return m_opener; }
    LocalReachability& Network() override { return m_network; }
    LocalHttp& Http() override { return m_http; }
    LocalNotifications& Notifications() override { return m_notifications; }
    LocalWebViews& Web() override { return m_webViews; }

    const ServiceSettings& Services() const override { return m_options.services; }
    LocalTimeServer& NetworkTime() override { return m_timeServer; }
    LocalRemoteConfig& RemoteConfig() override { return m_remoteConfig; }
    LocalCrashReporter& Crashes() override { return m_crashes; }
    LocalAnalytics& Analytics() override { return m_analytics; }
    LocalAds& Ads() override { return m_ads; }
    LocalConsent& Consent() override { return m_consent; }
    LocalAttribution& Attribution() override { return m_attribution; }
    LocalSocial& Social() override { return m_social; }
    LocalLocation& Location() override { return m_location; }
    LocalReview& Review() override { return m_review; }

private:
    // Each leans only on those above it.
    LocalOptions m_options;
    DataFolder m_folder { m_options.dataFolder };
    Mailbox m_mailbox;
    Outbox m_outbox { m_folder.GetPath() / "outbox" };

    SqlitePreferences m_preferences { m_folder.GetPath() / "preferences.db" };
    LocalDevice m_device { m_options, m_folder.GetPath(), m_mailbox };
    LocalHaptics m_haptics;
    LocalAppDelegate m_delegate { m_mailbox };
    LocalOpener m_opener { m_outbox, m_options.isInteractive };
    LocalReachability m_network { m_options.isReachable };
    LocalHttp m_http { m_mailbox, m_network, InProcessServer(m_device, m_outbox) };
    LocalNotifications m_notifications { m_mailbox, m_outbox, m_preferences };
    LocalWebViews m_webViews { m_mailbox };

    LocalTimeServer m_timeServer { m_mailbox, m_network, m_options.services.timeServer };
    LocalRemoteConfig m_remoteConfig { m_mailbox, m_network, m_http,
        m_options.services.remoteConfig, m_folder.GetPath() / "remote_config.json" };
    LocalCrashReporter m_crashes { m_folder.GetPath() / "logs/game.log", m_outbox };
    LocalAnalytics m_analytics { m_mailbox, m_outbox };
    LocalAds m_ads { m_mailbox, m_network, m_device };
    LocalConsent m_consent { m_mailbox, m_preferences, m_device };
    LocalAttribution m_attribution { m_mailbox, m_outbox, m_device };
    LocalSocial m_social { m_mailbox, m_outbox };
    LocalLocation m_location { m_mailbox, m_outbox };
    LocalReview m_review { m_mailbox, m_outbox };
};

} // namespace platform
