#include "platform/decoding_threads.h"

namespace platform {

DecodingThreads::~DecodingThreads() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

std::future<std::optional<Bitmap>> DecodingThreads::decode(std::string path) {
    std::promise<std::optional<Bitmap>> promise;
    auto decoded = promise.get_future();
    {
        const std::scoped_lock lock(mutex_);
        if (threads_.empty()) {
            for (int i = 0; i < count_; ++i) threads_.emplace_back(&DecodingThreads::work, this);
        }
        jobs_.emplace_back(std::move(path), std::move(promise));
    }
    wake_.notify_one();
    return decoded;
}

void DecodingThreads::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return isStopping_ || !jobs_.empty(); });
        if (isStopping_) break;
        auto [path, promise] = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        promise.set_value(decodeFile(path));
        lock.lock();
    }
    lock.unlock();
    // A picture that fails to decode leaves an error message in this thread's own storage, which SDL frees
    // only when asked to, since it did not start the thread.
    SDL_TLSCleanup();
}

}  // namespace platform
