#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

/// Fetches bytes on a thread of its own, so the frame never waits for them. Destroying it cancels the transfer.
class Download {
public:
    enum class Result {
        InProgress,
        Success,
        /// The source could not be reached, stalled or broke off.
        ConnectionError,
        /// The server answered with a status other than success.
        ProtocolError,
        /// What came is of no use: too large, or not in the encoding it claims.
        DataProcessingError,
    };

    /// Over HTTP or HTTPS only, following redirects.
    static Download FromUrl(std::string url);
    static Download FromFile(std::filesystem::path file);

    Result Status() const { return result; }
    bool IsDone() const { return result != Result::InProgress; }
    /// Empty unless the download succeeded.
    std::string TakeBody();

private:
    template <typename Fetch>
    explicit Download(Fetch fetch);

    /// The worker's until it sets the result.
    std::string body;
    std::atomic<Result> result = Result::InProgress;
    /// Last, so that it is joined before the others die.
    std::jthread worker;
};
