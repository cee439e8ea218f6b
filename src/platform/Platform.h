#pragma once

namespace platform {

class AdMediation;
class AddressOpener;
class AnalyticsService;
class AppDelegate;
class AttributionService;
class ConsentService;
class CrashReporter;
class DeviceFacts;
class HapticMotor;
class HttpClient;
class LocationService;
class NotificationCentre;
class PreferenceStore;
class Reachability;
class RemoteConfigService;
class ReviewFlow;
class SocialService;
class TimeServer;
class WebViews;
struct ServiceSettings;

/// The phone and the outside services, as the game sees them. Everything here is called on the main
/// thread. Every request is answered, and every callback and event comes on the main thread at the
/// start of a later frame, never inside the call; so bind callbacks to their owner with `Bind`.
class Platform {
public:
    Platform(const Platform&) = delete;
    virtual ~Platform();

    // The phone: see platform/phone.
    virtual PreferenceStore& Preferences() = 0;
    virtual DeviceFacts& Device() = 0;
    virtual HapticMotor& Haptics() = 0;
    virtual AppDelegate& Delegate() = 0;
    virtual AddressOpener& Opener() = 0;
    virtual Reachability& Network() = 0;
    virtual HttpClient& Http() = 0;
    virtual NotificationCentre& Notifications() = 0;
    virtual WebViews& Web() = 0;

    // Outside services: see platform/services.
    virtual const ServiceSettings& Services() const = 0;
    virtual TimeServer& NetworkTime() = 0;
    virtual RemoteConfigService& RemoteConfig() = 0;
    virtual CrashReporter& Crashes() = 0;
    virtual AnalyticsService& Analytics() = 0;
    virtual AdMediation& Ads() = 0;
    virtual ConsentService& Consent() = 0;
    virtual AttributionService& Attribution() = 0;
    virtual SocialService& Social() = 0;
    virtual LocationService& Location() = 0;
    virtual ReviewFlow& Review() = 0;

protected:
    /// Becomes the one that `Get` answers. There is one at a time.
    Platform();
};

/// Lasts from before the first scene until after the last component. Throws when there is none.
Platform& Get();
bool Exists();

} // namespace platform
