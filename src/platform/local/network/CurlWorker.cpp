/*
 * Carries HTTP jobs through one libcurl multi handle on a thread of its own. Start queues a job
 * under the lock and wakes the thread; Run wraps the job in a Transfer, drives all transfers
 * together and calls Finish on each that ends. Byte counts and the wish to abort cross between the
 * threads in the job's atomics, and the response may be read elsewhere only once isDone is set.
 * While the thread runs, other threads may do nothing to the multi handle but wake it.
 */
#include "platform/local/network/CurlWorker.h"

#include "engine/base/Maths.h"
#include "engine/base/Strings.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace platform {
namespace {

// Only bounds an idle wait, since a new job or a stop wakes the thread at once.
constexpr int IDLE_WAIT_MILLISECONDS = 100;
// A long, like the literals with an L below, because curl_easy_setopt is variadic and reads a
// long; an int would be read wrongly where the sizes differ.
constexpr long MOST_REDIRECTS = 5;
constexpr long FIRST_UNSUCCESSFUL_STATUS = 300;

/// A job's life inside libcurl. It stays where it is made, since libcurl points at it.
class Transfer {
public:
    Transfer(CURLM* multi, CURL* easy, std::shared_ptr<HttpJob> job)
        : m_multi(multi)
        , m_easy(easy)
        , m_job(std::move(job))
    {
        SetLimits();
        SetMessage();
        curl_multi_add_handle(m_multi, m_easy);
    }

    Transfer(const Transfer&) = delete;

    ~Transfer()
    {
        // The order matters: the handle leaves the multi handle before it is freed, and the header
        // list goes last because libcurl uses it without copying.
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        curl_slist_free_all(m_headers);
    }

    void Finish(CURLcode code)
    {
        // Stays 0 if no answer came, for instance when the connection failed.
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse& response = m_job->response;
        response.status = static_cast<int>(status);
        if (code != CURLE_OK) {
            response.result = code == CURLE_BAD_CONTENT_ENCODING ? HttpResult::DATA_PROCESSING_ERROR
                                                                 : HttpResult::CONNECTION_ERROR;
            response.error = m_isTooLong ? "The answer is too long" : curl_easy_strerror(code);
            // A partial body is dropped, whereas an HTTP error below keeps its body for the caller
            // to read.
            response.body.clear();
        } else if (status >= FIRST_UNSUCCESSFUL_STATUS) {
            response.result = HttpResult::PROTOCOL_ERROR;
            response.error = fmt::format("HTTP {}", status);
        } else {
            response.result = HttpResult::SUCCESS;
        }
        // Must come last. It hands the response to the other thread, which may move it away at
        // once.
        m_job->isDone = true;
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        curl_easy_setopt(m_easy, option, value);
    }

    void SetLimits()
    {
        const HttpRequest& request = m_job->request;
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect must not carry a pass phrase to another host, nor lead out of TLS.
        Set(CURLOPT_FOLLOWLOCATION, request.headers.empty() && request.method == "GET" ? 1L : 0L);
        Set(CURLOPT_REDIR_PROTOCOLS_STR,
            Strings::ToLower(request.url).starts_with("https") ? "https" : "http,https");
        Set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        // libcurl takes 0 as no time limit, so a tiny timeout such as 0.0002 seconds, which rounds
        // to 0, is raised to 1 millisecond.
        Set(CURLOPT_TIMEOUT_MS,
            std::max<long>(1, Maths::RoundToInt(request.timeoutSeconds * 1000)));
        // Keeps libcurl from using signals for timeouts, which does not work in a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, dropping a transfer waits for its name look-up.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
        Set(CURLOPT_XFERINFODATA, m_job.get());
        // Progress reports are off by default, and without them OnProgress would never run: no
        // byte counts and no aborting.
        Set(CURLOPT_NOPROGRESS, 0L);
    }

    void SetMessage()
    {
        const HttpRequest& request = m_job->request;
        Set(CURLOPT_URL, request.url.c_str());
        bool hasContentType = false;
        for (const auto& [name, value] : request.headers) {
            // "Name;" is how libcurl is told to send an empty header.
            AddHeader(value.empty() ? name + ";" : name + ": " + value);
            hasContentType = hasContentType || Strings::ToLower(name) == "content-type";
        }
        if (request.method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request.method != "GET") {
            // Setting the fields makes this a POST; the custom name then replaces the word, so PUT
            // or DELETE sends its body the same way.
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            // libcurl does not copy the body. It stays valid because m_job keeps the request
            // alive, and the explicit size lets it contain zero bytes.
            Set(CURLOPT_POSTFIELDS, request.body.data());
            // Removes the header with which libcurl may ask for permission before a large body,
            // and so the wait for a reply to it.
            AddHeader("Expect:");
            if (!hasContentType) {
                // Otherwise libcurl would label the body as a web form.
                AddHeader("Content-Type: application/octet-stream");
            }
        }
        Set(CURLOPT_HTTPHEADER, m_headers);
    }

    void AddHeader(const std::string& line)
    {
        m_headers = curl_slist_append(m_headers, line.c_str());
    }

    static size_t OnData(char* bytes, size_t, size_t count, void* context)
    {
        auto& transfer = *static_cast<Transfer*>(context);
        std::string& body = transfer.m_job->response.body;
        // An answer of exactly the limit passes: with a limit of 100 and 90 bytes held, 10 more
        // fit and 11 do not. Returning fewer bytes than were offered makes libcurl fail the
        // transfer, and the flag lets Finish name the real reason.
        if (body.size() + count > transfer.m_job->request.maxAnswerBytes) {
            transfer.m_isTooLong = true;
            return 0;
        }
        body.append(bytes, count);
        return count;
    }

    static int OnProgress(
        void* context, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
    {
        auto& job = *static_cast<HttpJob*>(context);
        job.announcedBytes = static_cast<size_t>(total);
        job.receivedBytes = static_cast<size_t>(received);
        // Anything but 0 makes libcurl give the transfer up.
        return job.isAborted ? 1 : 0;
    }

    CURLM* m_multi;
    CURL* m_easy;
    std::shared_ptr<HttpJob> m_job;
    curl_slist* m_headers = nullptr;
    bool m_isTooLong = false;
};

} // namespace

CurlWorker::CurlWorker()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
    m_thread = std::thread(&CurlWorker::Run, this);
}

CurlWorker::~CurlWorker()
{
    // The flag is set before the wake-up so that the woken loop sees it. Run destroys its
    // transfers as it returns, so the multi handle may be freed only after the join.
    m_isStopping = true;
    curl_multi_wakeup(m_multi);
    m_thread.join();
    curl_multi_cleanup(m_multi);
}

void CurlWorker::Start(std::shared_ptr<HttpJob> job)
{
    const std::scoped_lock guard(m_lock);
    m_newJobs.push_back(std::move(job));
    // A wake-up sent while the thread is not waiting makes its next poll return at once, so a job
    // queued just before the poll is not delayed.
    curl_multi_wakeup(m_multi);
}

void CurlWorker::Run()
{
    const auto takeNewJobs = [this] {
        const std::scoped_lock guard(m_lock);
        return std::exchange(m_newJobs, {});
    };
    // A map's elements never move, which Transfer needs because libcurl holds its address.
    std::map<CURL*, Transfer> transfers;
    while (!m_isStopping) {
        for (std::shared_ptr<HttpJob>& job : takeNewJobs()) {
            CURL* easy = curl_easy_init();
            transfers.try_emplace(easy, m_multi, easy, std::move(job));
        }
        int count = 0;
        curl_multi_perform(m_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
            const auto ended = transfers.find(message->easy_handle);
            // The message must be read before the erase, since removing the handle makes it
            // invalid.
            ended->second.Finish(message->data.result);
            transfers.erase(ended);
        }
        curl_multi_poll(m_multi, nullptr, 0, IDLE_WAIT_MILLISECONDS, nullptr);
    }
}

} // namespace platform
