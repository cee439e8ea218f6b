/*
 * Gives five services a shared base that writes their calls to the outbox, each under its own
 * name. Each service implements a public interface and inherits RecordingService privately, so its
 * users see the interface and not Record. The state kept here is small: settings and flags that
 * later calls or getters read. The mailbox, the outbox and, for attribution, the device facts are
 * held by reference and must outlive the services.
 */
#pragma once

#include "platform/local/Mailbox.h"
#include "platform/local/Outbox.h"
#include "platform/phone/DeviceFacts.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/services/LocationService.h"
#include "platform/services/ReviewFlow.h"
#include "platform/services/SocialService.h"

namespace platform {

/// The base of the services that only listen: each notes what it is told in its file of the outbox,
/// and answers that all went well. Keys are never noted.
class RecordingService {
protected:
    // The name is kept as a view, not copied, so its text has to outlive the service. The
    // subclasses here pass string literals, which last for the whole run.
    RecordingService(std::string_view name, Mailbox& mailbox, Outbox& outbox)
        : m_mailbox(mailbox)
        , m_name(name)
        , m_outbox(outbox)
    {
    }

    void Record(std::string_view type, std::vector<Json::Member> details = {})
    {
        m_outbox.Add(m_name, type, std::move(details));
    }

    // Protected, so that subclasses can post their own answers, while the outbox stays private and
    // is reached through Record.
    Mailbox& m_mailbox;

private:
    std::string_view m_name;
    Outbox& m_outbox;
};

// Notes user properties and events as they come. It posts no answers, since its methods take no
// callback.
class LocalAnalytics final : public AnalyticsService, RecordingService {
public:
    LocalAnalytics(Mailbox& mailbox, Outbox& outbox)
        : RecordingService("analytics", mailbox, outbox)
    {
    }

    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name, const Json& parameters = Json::Object()) override;
    // Kept for GetCollection: the switches make no record and hold none back.
    void SetCollection(const CollectionSwitches& switches) override { m_collection = switches; }

    const CollectionSwitches& GetCollection() const { return m_collection; }

private:
    CollectionSwitches m_collection;
};

/// Finds every install organic.
class LocalAttribution final : public AttributionService, RecordingService {
public:
    LocalAttribution(Mailbox& mailbox, Outbox& outbox, const DeviceFacts& device)
        : RecordingService("attribution", mailbox, outbox)
        , m_device(device)
    {
    }

    // Governs Log alone; the outbox records are made either way.
    void SetDebugLogging(bool isOn) override { m_isDebugLogging = isOn; }
    void Initialise(const std::string& devKey, const std::string& appId) override;
    void EnableTcfDataCollection(bool isOn) override { m_collectsTcfData = isOn; }
    void SetCustomerUserId(const std::string& id) override;
    void Start() override;
    std::string GetUserId() const override { return m_userId; }

    void SendEvent(const std::string& name, const TextMap& values) override;
    void LogAdRevenue(const AdRevenue& revenue, const TextMap& parameters) override;
    void AttributeAndOpenStore(
        const std::string& appId, const std::string& campaign, const TextMap& parameters) override;
    void RecordCrossPromoteImpression(
        const std::string& appId, const std::string& campaign, const TextMap& parameters) override;
    void Log(std::string_view tag, std::string_view message) override;

private:
    const DeviceFacts& m_device;
    std::string m_userId;
    bool m_isDebugLogging = false;
    bool m_collectsTcfData = false;
};

// ActivateApp and LogAppEvent record whether or not Initialise has finished.
class LocalSocial final : public SocialService, RecordingService {
public:
    LocalSocial(Mailbox& mailbox, Outbox& outbox) : RecordingService("social", mailbox, outbox) { }

    void Initialise(Callback done) override;
    bool IsInitialised() const override { return m_isInitialised; }
    void ActivateApp() override { Record("activate"); }
    void LogAppEvent(
        const std::string& name, std::optional<float> valueToSum, const Json& parameters) override;

private:
    bool m_isInitialised = false;
};

/// Never learns where the player is.
class LocalLocation final : public LocationService, RecordingService {
public:
    LocalLocation(Mailbox& mailbox, Outbox& outbox) : RecordingService("location", mailbox, outbox)
    {
    }

    // Only the start is noted; the argument is dropped.
    void StartRecording(const std::string&) override { Record("start"); }
};

// Pairs each step with the one error that can make it fail, and leaves the recording and the reply
// to Answer.
class LocalReview final : public ReviewFlow, RecordingService {
public:
    LocalReview(Mailbox& mailbox, Outbox& outbox) : RecordingService("review", mailbox, outbox) { }

    void Request(Done done) override
    {
        Answer("request", ReviewError::REQUEST_FAILED, std::move(done));
    }
    void Launch(Done done) override
    {
        Answer("launch", ReviewError::LAUNCH_FAILED, std::move(done));
    }

    /// Makes the step that it names fail.
    ReviewError scriptedError = ReviewError::NONE;

private:
    void Answer(std::string_view step, ReviewError errorOfStep, Done done);
};

} // namespace platform
