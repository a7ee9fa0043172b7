/*
 * Fetches a URL or a file on a worker thread and sorts each outcome into a Result. The worker
 * fills the body first and sets the atomic result last, so the owner may touch the body only once
 * the result has left InProgress. For a URL, Configure sets the limits, Perform drives the
 * transfer until it ends or a stop is requested, and FetchUrl translates curl's code and then the
 * HTTP status.
 */
#include "engine/platform/download.hpp"

#include <curl/curl.h>

#include <fstream>
#include <memory>

namespace {

using Result = Download::Result;

constexpr std::size_t MaxBytes = std::size_t{256} << 20;
constexpr long PatienceSeconds = 30;
constexpr long MaxRedirects = 8;

/// Taking fewer bytes than offered makes curl fail the transfer.
std::size_t Append(char* bytes, std::size_t /*one*/, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    // Subtracting cannot wrap, since the body never grows past MaxBytes. curl hands over decoded
    // bytes, so the limit holds for the unpacked size. A refusal ends as DataProcessingError.
    if (count > MaxBytes - body.size())
        return 0;
    body.append(bytes, count);
    return count;
}

void Configure(CURL* request, const std::string& url, std::string& body)
{
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(request, CURLOPT_ACCEPT_ENCODING, "");
    // Keeps curl from using signals for its timeouts, which would not suit a worker thread.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_CONNECTTIMEOUT, PatienceSeconds);
    // Gives up after 30 seconds below one byte per second. There is no limit on the total time, so
    // a slow but steady transfer may finish.
    curl_easy_setopt(request, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(request, CURLOPT_LOW_SPEED_TIME, PatienceSeconds);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
}

/// Goes through a multi handle because only that can be woken at once for a cancellation.
CURLcode Perform(CURL* request, const std::stop_token& stop)
{
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi)
        return CURLE_FAILED_INIT;
    // Declared after the multi handle so that it is destroyed first: its destructor waits for a
    // running callback, which therefore never sees a freed handle.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });

    curl_multi_add_handle(multi.get(), request);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);

    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    // There is no message if the loop was left before the transfer ended; FetchUrl turns this code
    // into ConnectionError. The code is copied because the message does not survive removing the
    // handle.
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), request);
    return code;
}

Result FetchUrl(const std::string& url, std::string& body, const std::stop_token& stop)
{
    // Most runs never download, so they do not pay for setting up TLS.
    static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(
        initialized == CURLE_OK ? curl_easy_init() : nullptr, curl_easy_cleanup);
    if (!request)
        return Result::ConnectionError;

    Configure(request.get(), url, body);
    switch (Perform(request.get(), stop)) {
    case CURLE_OK: break;
    case CURLE_TOO_MANY_REDIRECTS: return Result::ProtocolError;
    case CURLE_WRITE_ERROR:
    case CURLE_BAD_CONTENT_ENCODING: return Result::DataProcessingError;
    default: return Result::ConnectionError;
    }

    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    // Integer division keeps the class of the status: 204 gives 2 and succeeds, 404 gives 4 and
    // does not.
    return status / 100 == 2 ? Result::Success : Result::ProtocolError;
}

Result FetchFile(const std::filesystem::path& file, std::string& body)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return Result::ConnectionError;
    if (size > MaxBytes)
        return Result::DataProcessingError;
    body.resize(size);
    std::ifstream stream(file, std::ios::binary);
    // A file that has shrunk since its size was taken makes the read come up short, which counts
    // as a failure.
    return stream.read(body.data(), static_cast<std::streamsize>(size)) ? Result::Success : Result::ConnectionError;
}

} // namespace

// The worker holds `this`, so the object must stay where it was built. The atomic member rules out
// moving, and the factories return the object directly into the caller's place.
template <typename Fetch>
Download::Download(Fetch fetch)
    : worker([this, fetch = std::move(fetch)](const std::stop_token& stop) { result = fetch(body, stop); })
{}

Download Download::FromUrl(std::string url)
{
    return Download(
        [url = std::move(url)](std::string& bytes, const std::stop_token& stop) { return FetchUrl(url, bytes, stop); });
}

Download Download::FromFile(std::filesystem::path file)
{
    return Download(
        [file = std::move(file)](std::string& bytes, const std::stop_token&) { return FetchFile(file, bytes); });
}

std::string Download::TakeBody()
{
    // A failed transfer may have left part of the bytes in the body, so they are withheld. On
    // success they are moved out, so take them once.
    return result == Result::Success ? std::move(body) : std::string();
}
