/*
 * Sends requests and brings every answer back through the mailbox. Send answers refusals and
 * in-process requests itself and hands the others to the worker; Update collects finished or
 * aborted ones and turns them into Answered records. Such a record is shared by the mailbox
 * message and m_undelivered, so that AwaitAnswers can deliver it early, and Deliver makes sure it
 * happens once.
 */
#include "platform/local/network/LocalHttp.h"

#include "platform/local/network/CurlWorker.h"
#include "platform/services/Address.h"
#include "platform/services/ServiceSettings.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {
namespace {

// A line break inside a value would begin a header of its own, and a zero byte would cut the text
// short where it is passed on as a C string.
bool IsOneLine(std::string_view text)
{
    return std::ranges::none_of(
        text, [](char byte) { return byte == '\r' || byte == '\n' || byte == '\0'; });
}

bool IsToken(std::string_view text)
{
    // Bytes beyond ASCII fail whether char is signed or not: they are either negative or above
    // '~'. A colon is barred because it would end a header's name early.
    return !text.empty() && std::ranges::all_of(text, [](char byte) {
        return byte > ' ' && byte <= '~' && byte != ':';
    });
}

/// Empty for a request that may be sent.
std::string_view FindRefusal(const HttpRequest& request)
{
    if (!IsWebAddress(request.url) || !IsOneLine(request.url)) {
        return "Not an http or https address";
    }
    const bool hasSoundHeaders = std::ranges::all_of(request.headers,
        [](const auto& header) { return IsToken(header.first) && IsOneLine(header.second); });
    return hasSoundHeaders && IsToken(request.method) ? "" : "Malformed method or header";
}

} // namespace

LocalHttp::LocalHttp(Mailbox& mailbox, const Reachability& network, InProcessServer server)
    : m_mailbox(mailbox)
    , m_network(network)
    , m_server(server)
{
}

// Defined here because destroying m_worker needs the full CurlWorker, which the header only
// declares.
LocalHttp::~LocalHttp() = default;

std::shared_ptr<HttpTransfer> LocalHttp::Send(HttpRequest request, Done done)
{
    auto transfer = std::make_shared<HttpTransfer>();
    const std::string_view refusal =
        m_network.IsReachable() ? FindRefusal(request) : "The network is unreachable";
    if (!refusal.empty()) {
        Answer(transfer, { .error = std::string(refusal) }, std::move(done));
    } else if (request.url.starts_with(ServiceSettings::IN_PROCESS_SERVER)) {
        // Taken at once, so that an upload made on the way out is not lost.
        Answer(transfer, m_server.Answer(request), std::move(done));
    } else {
        if (!m_worker) {
            m_worker = std::make_unique<CurlWorker>();
        }
        auto job = std::make_shared<HttpJob>();
        job->request = std::move(request);
        // The job is shared with the worker from here on; its response must not be touched until
        // isDone is set.
        m_outside.push_back({ job, transfer, std::move(done) });
        m_worker->Start(std::move(job));
    }
    return transfer;
}

void LocalHttp::AwaitAnswers(
    std::span<const std::shared_ptr<HttpTransfer>> transfers, float seconds)
{
    const auto isAwaited = [&](const std::shared_ptr<HttpTransfer>& transfer) {
        return std::ranges::find(transfers, transfer) != transfers.end();
    };
    const auto isUnderWay = [&] {
        return std::ranges::any_of(
            m_outside, [&](const Outside& outside) { return isAwaited(outside.transfer); });
    };
    const auto deadline = std::chrono::steady_clock::now()
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<float>(seconds));
    // Run once before the clock is consulted, so that even a wait of 0 seconds picks up answers
    // that are already there.
    Update();
    // A transfer still under way at the deadline stays in m_outside and is answered by a later
    // Update. Others that finish during the wait are collected too, but are left to the mailbox.
    while (isUnderWay() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Update();
    }
    // Taken out first, since a callback may send again.
    std::vector<std::shared_ptr<Answered>> answers;
    for (const std::shared_ptr<Answered>& answered : m_undelivered) {
        if (isAwaited(answered->transfer)) {
            answers.push_back(answered);
        }
    }
    for (const std::shared_ptr<Answered>& answered : answers) {
        answered->Deliver();
    }
}

void LocalHttp::Update()
{
    std::erase_if(m_undelivered, [](const auto& answered) { return answered->isDelivered; });
    // The list is emptied first and whatever is unfinished is put back in the same order.
    for (Outside& outside : std::exchange(m_outside, {})) {
        HttpJob& job = *outside.job;
        outside.transfer->receivedBytes = job.receivedBytes;
        outside.transfer->announcedBytes = job.announcedBytes;
        if (outside.transfer->isAborted) {
            job.isAborted = true;
            // The answer does not wait for the worker to stop. It is sent empty because the job's
            // response may still be the worker's; Deliver fills in the error.
            Answer(outside.transfer, {}, std::move(outside.done));
        } else if (job.isDone) {
            Answer(outside.transfer, std::move(job.response), std::move(outside.done));
        } else {
            m_outside.push_back(std::move(outside));
        }
    }
}

void LocalHttp::Answer(std::shared_ptr<HttpTransfer> transfer, HttpResponse response, Done done)
{
    auto answered = std::make_shared<Answered>(
        Answered { std::move(transfer), std::move(response), std::move(done) });
    // Kept here as well as in the message, which is how AwaitAnswers finds it. Update drops the
    // record once it is delivered.
    m_undelivered.push_back(answered);
    m_mailbox.Post([answered = std::move(answered)] { answered->Deliver(); });
}

void LocalHttp::Answered::Deliver()
{
    // Set before the callback runs, so neither a callback that calls AwaitAnswers nor the mailbox
    // message that comes later delivers it again.
    if (std::exchange(isDelivered, true)) {
        return;
    }
    // The abort is checked again here, so a request aborted after its answer came but before
    // delivery still ends as aborted.
    transfer->response =
        transfer->isAborted ? HttpResponse { .error = "Request aborted" } : std::move(response);
    transfer->receivedBytes = transfer->response.body.size();
    // The transfer is complete before the callback runs, so the callback may inspect it.
    transfer->isDone = true;
    Log::Guard("a platform callback", [this] { CallIfSet(done, transfer->response); });
}

} // namespace platform
