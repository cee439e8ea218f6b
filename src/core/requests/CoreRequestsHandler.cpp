/*
 * Takes each request from the queue to the in-flight map and, if it fails, on to the pending list.
 * `Initialise` queues what the last run left over and starts the ticker, which calls
 * `ProcessRequests`; a flush calls it directly. `OnAnswer` ends a request's flight and runs its
 * callback. The cache file is always written as a whole from all three places, so a request must
 * be in one of them for as long as it should survive a restart.
 */
#include "core/requests/CoreRequestsHandler.h"

#include "core/behaviour/CoroutineHelper.h"
#include "core/logging/Debugger.h"
#include "core/security/Base64.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/TextFormat.h"
#include "platform/phone/HttpClient.h"
#include "platform/phone/Reachability.h"
#include "platform/services/ServiceSettings.h"

namespace VXCore {

namespace {

constexpr float QUEUE_REFRESH_TIME = 0.5f;
/// Of the wall clock, for the answers to what the last pause sent.
constexpr float QUIT_ANSWER_WAIT_SECONDS = 2;

bool HasInternetConnection()
{
    const bool isReachable = platform::Get().Network().IsReachable();
    if (!isReachable) {
        Debugger::Log("HasInternetConnection() Couldn't connect to server. Please check your "
                      "internet connection... ",
            SharedSystems::CORE);
    }
    return isReachable;
}

platform::HttpRequest MakeTransfer(const CoreRequest& request)
{
    platform::HttpRequest transfer { .method = EnumName(request.method),
        .url = request.GetSendAddress(),
        .body = request.postData };
    for (const CoreRequestHeader& header : request.requestHeaders) {
        transfer.headers.emplace_back(header.requestHeaderType, header.requestValue);
    }
    const platform::ServiceSettings& services = platform::Get().Services();
    if (request.password == RequestPassword::COUNTRY) {
        transfer.headers.emplace_back(
            CoreRequest::PASSWORD_HEADER, Base64::Encode(services.countryPassPhrase));
    } else if (request.password == RequestPassword::ANALYTICS) {
        transfer.headers.emplace_back(CoreRequest::PASSWORD_HEADER, services.analyticsPassPhrase);
    }
    return transfer;
}

} // namespace

// Members are initialised in the order of their declaration, so the cache must stay declared
// before the pending list that is read from it.
CoreRequestsHandler::CoreRequestsHandler() : m_requestsPending(m_coreRequestsCache.Read()) { }

void CoreRequestsHandler::Initialise()
{
    // A second call returns here; otherwise it would start another ticker beside the first.
    if (std::exchange(m_isProcessActive, true)) {
        return;
    }
    // The leftovers are queued last first: A, B, C from the file become C, B, A, behind anything
    // that was queued before this call.
    std::move(m_requestsPending.rbegin(), m_requestsPending.rend(),
        std::back_inserter(m_coreRequestsQueue));
    // The moved-from requests must go, or `CacheRequests` would go through them along with the
    // real ones.
    m_requestsPending.clear();
    m_ticker = CoroutineHelper::Run(QueueTicker());
}

void CoreRequestsHandler::AddNewCoreRequest(CoreRequest request)
{
    if (!m_isProcessActive) {
        // This is only logged. The request is queued all the same and goes out with the first
        // pass.
        Debugger::Error("AddNewCoreRequest() - Request added before queue is active");
    }
    const bool isCacheable = request.shouldCacheRequests;
    m_coreRequestsQueue.push_back(std::move(request));
    if (isCacheable) {
        CacheRequests();
    }
}

void CoreRequestsHandler::FlushQueueAndCache()
{
    // Written before sending, so that a kill during the sending still finds the requests on disk.
    CacheRequests();
    ProcessRequests();
}

void CoreRequestsHandler::DoOnApplicationPause(bool pause)
{
    Debugger::Log("DoOnApplicationPause(), pause: " + ToText(pause), SharedSystems::CORE);
    if (pause) {
        FlushQueueAndCache();
    }
}

void CoreRequestsHandler::DoOnApplicationQuit()
{
    Debugger::Log("DoOnApplicationQuit", SharedSystems::CORE);
    // The last pause comes in the same frame and has just sent what was queued. Unless their
    // answers are in, all of that would be kept and the next run would send it a second time: only
    // what is not known to have got through is kept. A window also runs on without focus, so the
    // last pause may be long ago, and what has been queued since must not be lost.
    std::vector<std::shared_ptr<platform::HttpTransfer>> transfers;
    // The handles are copied out so that the wait does not depend on the map, from which
    // `OnAnswer` removes entries.
    for (const auto& [number, inFlight] : m_requestsInFlight) {
        transfers.push_back(inFlight.transfer);
    }
    if (!transfers.empty()) {
        platform::Get().Http().AwaitAnswers(transfers, QUIT_ANSWER_WAIT_SECONDS);
    }
    CacheRequests();
}

Routine CoreRequestsHandler::QueueTicker()
{
    while (true) {
        co_await RealSeconds(QUEUE_REFRESH_TIME);
        ProcessRequests();
    }
}

void CoreRequestsHandler::ProcessRequests()
{
    if (HasInternetConnection()) {
        // The queue is emptied before the first send. A callback that queues another request thus
        // adds to a fresh vector, not to the one being looped over, and its request waits for the
        // next pass. Without a network the queue is left as it is.
        for (CoreRequest& request : std::exchange(m_coreRequestsQueue, {})) {
            SendRequestToServer(std::move(request));
        }
    }
}

void CoreRequestsHandler::SendRequestToServer(CoreRequest request)
{
    // This relies on the order of the enum: GET, POST and PUT are 0 to 2, and everything from
    // DELETE on is refused. A refused request gets no number and is not added to the pending list.
    if (request.method > RequestMethod::PUT) {
        const std::string refusal =
            "SendRequestToServer() - unsupported method: " + EnumName(request.method);
        Debugger::Error(refusal);
        Log::Guard(
            "a request's error callback", [&] { CallIfSet(request.errorCallback, refusal); });
        return;
    }
    Debugger::Log(
        WithoutAuthTokens(FormatText("SendRequestToServer() coreRequest.method : {0} , "
                                     "request.method: {1}, URI: {2}, coreRequest.postData: {3}",
            request.method, request.method, request.GetSendAddress(), request.postData)),
        SharedSystems::HTTP_REQUEST);

    const int number = m_sentCount++;
    // Built before the request is moved into the map on the next line, since it reads the
    // request's fields.
    platform::HttpRequest transfer = MakeTransfer(request);
    // The entry must exist before `Send`, because `OnAnswer` looks it up by this number and the
    // answer might come before `Send` returns.
    m_requestsInFlight[number].request = std::move(request);
    std::shared_ptr<platform::HttpTransfer> handle = platform::Get().Http().Send(
        std::move(transfer), Bind(this, [this, number](const platform::HttpResponse& response) {
            OnAnswer(number, response);
        }));
    // Looked up again for the same reason: if the answer is already in, the entry is gone and the
    // handle is simply dropped. Writing through `[]` would bring back an empty entry that no
    // answer ever removes.
    if (const auto inFlight = m_requestsInFlight.find(number);
        inFlight != m_requestsInFlight.end()) {
        inFlight->second.transfer = std::move(handle);
    }
}

void CoreRequestsHandler::OnAnswer(int number, const platform::HttpResponse& response)
{
    // The number must be in flight, as the result of `extract` is used unchecked. Taking the entry
    // out first means the cache write below no longer includes this request.
    const CoreRequest request = std::move(m_requestsInFlight.extract(number).mapped().request);
    const std::string address = request.GetSendAddress();
    if (response.result == platform::HttpResult::SUCCESS) {
        if (request.shouldCacheRequests) {
            // Written before the callback runs, so that a crash in there does not make the next
            // run send the request again.
            CacheRequests();
        }
        CallIfSet(request.successCallback, response.body);
    } else {
        // No write is needed here: the file got a cacheable request when it was queued, and later
        // writes find it in this list.
        m_requestsPending.push_back(request);
        CallIfSet(request.errorCallback,
            WithoutAuthTokens(
                FormatText("SendRequestToServer() - The web request failed: {0}\nResponse Code : "
                           "{1}\nmessage: {2}\nuri: {3}\npostData: {4}",
                    response.error, response.status, response.body, address, request.postData)));
    }
    Debugger::Log(
        WithoutAuthTokens(
            FormatText("SendRequestToServer() Response Code : {0} coreRequest.method : "
                       "{1}, request.method: {2}, URI: {3}, request.response.Text: {4}",
                response.status, request.method, EnumName(request.method), address, response.body)),
        SharedSystems::HTTP_RESPONSE);
}

void CoreRequestsHandler::CacheRequests() const
{
    // Works on copies, so the lists keep their requests. The order is failed, in flight, then
    // queued. When nothing is cacheable an empty list is written, which clears out what the file
    // held before.
    std::vector<CoreRequest> requests = m_requestsPending;
    for (const auto& [number, inFlight] : m_requestsInFlight) {
        requests.push_back(inFlight.request);
    }
    requests.insert(requests.end(), m_coreRequestsQueue.begin(), m_coreRequestsQueue.end());
    std::erase_if(
        requests, [](const CoreRequest& request) { return !request.shouldCacheRequests; });
    m_coreRequestsCache.Write(requests);
    Debugger::Log(" CacheRequests Cached", SharedSystems::CORE);
}

// {"a":"{\"b\":1}"} becomes {"a":{"b":1}}: the quotes around the braces go first, then every
// backslash. These are plain text replacements without any parsing, so backslashes inside values
// go as well.
std::string CoreRequestsHandler::BeautifyJsonSubstring(std::string_view jsonData)
{
    std::string text = Strings::Replace(Strings::Replace(jsonData, "\"{", "{"), "}\"", "}");
    std::erase(text, '\\');
    // Only the first '[' and the first ']' are treated, for an array such as "[1,2]" whose quotes
    // are outside the brackets. The neighbouring character is removed without a look at what it
    // is.
    if (const size_t open = text.find('['); open != std::string::npos && open > 0) {
        text.erase(open - 1, 1);
    }
    if (const size_t close = text.find(']'); close != std::string::npos) {
        text.erase(close + 1, 1);
    }
    return text;
}

std::string WithoutAuthTokens(std::string text)
{
    constexpr std::string_view name = "auth_token";
    constexpr size_t none = std::string::npos;
    // "auth_token=abc&x=1" becomes "auth_token=***&x=1", and "auth_token":"abc" becomes
    // "auth_token":"***". The search goes on just behind the start of the last find, so a change
    // in the text's length does not upset it.
    for (size_t at = text.find(name); at != none; at = text.find(name, at + 1)) {
        // Backslashes are passed over because the JSON may itself be a text inside JSON.
        const size_t sign = text.find_first_not_of("\\\" ", at + name.size());
        if (sign == none || (text[sign] != ':' && text[sign] != '=')) {
            continue;
        }
        const size_t value = text.find_first_not_of("\\ ", sign + 1);
        if (value == none) {
            break;
        }
        const bool isQuoted = text[value] == '"';
        const size_t start = isQuoted ? value + 1 : value;
        const size_t end = text.find_first_of(isQuoted ? "\"" : "&,} \n", start);
        // When no end is found, `end - start` is still larger than what is left, and `replace`
        // stops at the end of the text: the whole remainder is masked.
        text.replace(start, end - start, "***");
    }
    return text;
}

} // namespace VXCore
