#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/picture_decoder.h"

namespace platform {

/// Decodes picture files on a few threads of its own, started when first needed, in the order asked.
class DecodingThreads {
public:
    explicit DecodingThreads(int count) : count_(count) {}
    /// Waits for the pictures being decoded; those not started are dropped.
    ~DecodingThreads();
    DecodingThreads(const DecodingThreads&) = delete;
    DecodingThreads& operator=(const DecodingThreads&) = delete;

    std::future<std::optional<Bitmap>> decode(std::string path);

private:
    void work();

    int count_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<std::string, std::promise<std::optional<Bitmap>>>> jobs_;
    bool isStopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace platform
