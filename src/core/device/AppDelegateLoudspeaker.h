#pragma once

#include "core/behaviour/BaseBehaviour.h"

namespace platform {
enum class Broadcast;
}

namespace VXCore {

/// Passes the phone's notices about the life of the app on to whoever subscribes. A notice that
/// nobody listens to is not logged either.
class AppDelegateLoudspeaker : public BaseBehaviour {
public:
    static inline Event<const std::string& /*token*/> RegisteredForRemoteNotifications;
    static inline Event<> FailedToRegisterForRemoteNotifications;
    static inline Event<const std::string& /*payload*/> ReceivedRemoteNotification;
    static inline Event<> ReceivedLocalNotification;
    static inline Event<const std::string& /*url*/> OpenURL;
    static inline Event<> ReceivedMemoryWarning;
    static inline Event<> SignificantTimeChange;
    static inline Event<> WillChangeStatusBarFrame;
    static inline Event<> WillChangeStatusBarOrientation;
    static inline Event<> ApplicationDidFinishLaunching;
    static inline Event<> ApplicationDidBecomeActive;
    static inline Event<> ApplicationWillResignActive;
    static inline Event<> ApplicationWillTerminate;
    static inline Event<> ApplicationReadyToRecieveMessages;

    void Awake() override;
    /// The phone sends nothing before this.
    void SetReadyForMessages();
    static void SendReadyToRecieveMessagesEvent();

private:
    void OnBroadcast(platform::Broadcast broadcast, const std::string& text);

    COMPONENT(AppDelegateLoudspeaker, BaseBehaviour);
};

} // namespace VXCore
