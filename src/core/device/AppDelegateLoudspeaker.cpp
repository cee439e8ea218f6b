/*
 * Splits the platform's single stream of broadcasts into one event for each kind, so that
 * listeners subscribe only to what they need. Awake connects the stream, and SetReadyForMessages
 * later announces readiness and starts the delegate. Every event goes out through Announce, which
 * logs its name first.
 */
#include "core/device/AppDelegateLoudspeaker.h"

#include "core/logging/Debugger.h"
#include "platform/phone/AppDelegate.h"

namespace VXCore {

namespace {

/// Only the name is logged: the text may be a push token.
template <class... Arguments>
void Announce(std::string_view name, const Event<Arguments...>& event,
    std::type_identity_t<Arguments>... text)
{
    // With no handler the message is neither logged nor kept, so a listener that subscribes later
    // does not get it.
    if (event.HasHandlers()) {
        Debugger::Log(name, SharedSystems::OS_MESSAGES);
        event.Send(text...);
    }
}

} // namespace

void AppDelegateLoudspeaker::Awake()
{
    platform::Get().Delegate().Received.Subscribe(this, &AppDelegateLoudspeaker::OnBroadcast);
}

void AppDelegateLoudspeaker::SetReadyForMessages()
{
    // Sent before Start, so a listener can use this event to subscribe to the others in time.
    SendReadyToRecieveMessagesEvent();
    platform::Get().Delegate().Start();
}

void AppDelegateLoudspeaker::SendReadyToRecieveMessagesEvent()
{
    Announce("READY_FOR_MESSAGES", ApplicationReadyToRecieveMessages);
}

void AppDelegateLoudspeaker::OnBroadcast(platform::Broadcast broadcast, const std::string& text)
{
    using enum platform::Broadcast;
    const std::string name = EnumName(broadcast);
    // There is no default: a broadcast without a case here would reach no event and leave no log
    // line.
    switch (broadcast) {
    case REGISTERED_FOR_REMOTE_NOTIFICATIONS:
        return Announce(name, RegisteredForRemoteNotifications, text);
    case FAILED_TO_REGISTER_FOR_REMOTE_NOTIFICATIONS:
        // This event takes no arguments, so any text that came with the failure stops here.
        return Announce(name, FailedToRegisterForRemoteNotifications);
    case RECEIVED_REMOTE_NOTIFICATION:
        return Announce(name, ReceivedRemoteNotification, text);
    case RECEIVED_LOCAL_NOTIFICATION:
        return Announce(name, ReceivedLocalNotification);
    case OPEN_URL:
        return Announce(name, OpenURL, text);
    case MEMORY_WARNING:
        return Announce(name, ReceivedMemoryWarning);
    case SIGNIFICANT_TIME_CHANGE:
        return Announce(name, SignificantTimeChange);
    case WILL_CHANGE_STATUS_BAR_FRAME:
        return Announce(name, WillChangeStatusBarFrame);
    case WILL_CHANGE_STATUS_BAR_ORIENTATION:
        return Announce(name, WillChangeStatusBarOrientation);
    case DID_FINISH_LAUNCHING:
        return Announce(name, ApplicationDidFinishLaunching);
    case DID_BECOME_ACTIVE:
        return Announce(name, ApplicationDidBecomeActive);
    case WILL_RESIGN_ACTIVE:
        return Announce(name, ApplicationWillResignActive);
    case WILL_TERMINATE:
        return Announce(name, ApplicationWillTerminate);
    }
}

} // namespace VXCore
