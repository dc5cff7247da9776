/*
 * Loads go through three stages: the cache by name, then pixels decoded ahead by full path, then
 * decoding or reading on the calling thread. prefetch queues paths and starts one worker, which
 * moves each entry of ahead_ from Queued through Decoding to Ready; takeDecoded collects the
 * result. The mutex covers what the two threads share, while the cache itself (entries_, ages_,
 * bytes_) is never touched by the worker and goes unlocked.
 */
#include "engine/Textures.h"

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace eng {

Textures& Textures::get() {
    static Textures textures;
    return textures;
}

Textures::~Textures() { stopWorker(); }

std::shared_ptr<Texture> Textures::load(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = entries_.find(name); it != entries_.end()) {
        // Splicing moves the name to the front without invalidating the iterator kept in the
        // entry.
        ages_.splice(ages_.begin(), ages_, it->second.age);
        return it->second.texture;
    }
    Renderer* renderer = Director::get().getRenderer();
    // Neither reported nor remembered, so the same name can load once there is a renderer.
    if (!renderer) return nullptr;
    const std::string path = Files::get().fullPath(name);
    if (path.empty()) {
        // Only the report is remembered, not the failure: a later load looks for the file again.
        if (reported_.insert(name).second) log("picture not found: %s", name.c_str());
        return nullptr;
    }
    std::shared_ptr<Texture> texture;
    if (decoder_) {
        bool readable = false;
        if (std::shared_ptr<DecodedPicture> picture = takeDecoded(path, readable)) texture = renderer->makeTexture(std::move(picture));
        // A renderer that takes no decoded pixels reads the file itself.
        if (!texture && readable) texture = renderer->loadTexture(path);
    } else {
        texture = renderer->loadTexture(path);
    }
    if (!texture) {
        if (reported_.insert(name).second) log("picture could not be read: %s", name.c_str());
        return nullptr;
    }
    ages_.push_front(name);
    entries_[name] = {texture, ages_.begin()};
    bytes_ += texture->bytes();
    // The new entry is already at the front, so trim cannot drop it. A budget lowered by setBudget
    // also takes effect here, at the next picture added.
    trim();
    return texture;
}

void Textures::trim() {
    // Pictures still shown by a node stay alive through their holders; the
    // cache only forgets them.
    while (bytes_ > budget_ && ages_.size() > 1) {
        // Copied, because pop_back destroys the string that back refers to. The last entry always
        // stays, even when it alone is over the budget.
        const std::string oldest = ages_.back();
        ages_.pop_back();
        auto it = entries_.find(oldest);
        bytes_ -= it->second.texture->bytes();
        entries_.erase(it);
    }
}

void Textures::clear() {
    {
        std::unique_lock lock(mutex_);
        queue_.clear();
        // Waiting releases the mutex, so the worker can finish and store the picture it is on;
        // that one is then dropped with the rest.
        progress_.wait(lock, [this] { return !busy_; });
        ahead_.clear();
        aheadBytes_ = 0;
    }
    entries_.clear();
    ages_.clear();
    reported_.clear();
    bytes_ = 0;
}

// ---- decoding ahead ---------------------------------------------------------------

void Textures::setDecoder(Decoder decoder, std::function<void()> threadEnd) {
    // The worker belongs to the decoder it was started for: it stops first,
    // and ends its thread as that decoder asks. The next prefetch starts a
    // worker for the new one.
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
    }
    // Called without the lock, since the worker needs the mutex to finish its picture and see the
    // stop.
    stopWorker();
    std::lock_guard lock(mutex_);
    // Left set, this would make the next worker end at once.
    stopping_ = false;
    ahead_.clear();
    aheadBytes_ = 0;
    decoder_ = std::move(decoder);
    threadEnd_ = std::move(threadEnd);
}

void Textures::setPrefetchBudget(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    aheadBudget_ = bytes;
}

void Textures::prefetch(const std::vector<std::string>& names) {
    if (!decoder_) return;
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        if (name.empty() || entries_.count(name)) continue;
        std::string path = Files::get().fullPath(name);
        if (!path.empty()) paths.push_back(std::move(path));
    }
    if (paths.empty()) return;
    std::lock_guard lock(mutex_);
    for (std::string& path : paths) {
        // Covers pictures queued, being decoded or waiting, and also two names in this call that
        // resolve to the same path.
        if (ahead_.count(path)) continue;
        ahead_.emplace(path, Ahead{});
        queue_.push_back(std::move(path));
    }
    // Not joinable means no worker was started yet, or the last one was stopped and joined.
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    wake_.notify_one();
}

bool Textures::isReady(const std::string& name) {
    if (entries_.count(name)) return true;
    const std::string path = Files::get().fullPath(name);
    std::lock_guard lock(mutex_);
    auto it = ahead_.find(path);
    return it != ahead_.end() && it->second.state == Ahead::Ready;
}

void Textures::waitForPrefetch() {
    std::unique_lock lock(mutex_);
    // The worker takes a path and sets busy_ without releasing the lock in between, so an empty
    // queue with busy_ false means no decoding is under way.
    progress_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::shared_ptr<DecodedPicture> Textures::takeDecoded(const std::string& path, bool& readable) {
    {
        std::unique_lock lock(mutex_);
        auto it = ahead_.find(path);
        if (it != ahead_.end()) {
            if (it->second.state == Ahead::Queued) {
                // Not begun: decoding it here is as quick as waiting, and the
                // worker must not do it twice.
                std::erase(queue_, path);
                ahead_.erase(it);
            } else {
                // The worker has this picture. The entry is looked up again on each wake, since
                // the map can change while the lock is released; if it has gone, the picture is
                // decoded below.
                progress_.wait(lock, [&] {
                    auto found = ahead_.find(path);
                    return found == ahead_.end() || found->second.state == Ahead::Ready;
                });
                auto found = ahead_.find(path);
                if (found != ahead_.end()) {
                    // Unreadable there is unreadable here: it was logged once.
                    std::shared_ptr<DecodedPicture> picture = std::move(found->second.picture);
                    // Undoes what the worker added, which makes room for more pictures ahead. The
                    // pixels are handed over once: loading the picture again after the cache has
                    // dropped it means decoding it again.
                    if (picture) aheadBytes_ -= picture->bytes();
                    ahead_.erase(found);
                    readable = picture != nullptr;
                    return picture;
                }
            }
        }
    }
    // Runs after the lock is released, so the worker can go on with other pictures meanwhile.
    std::shared_ptr<DecodedPicture> picture = decoder_(path);
    readable = picture != nullptr;
    return picture;
}

void Textures::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Stopping comes before the queue, so paths still waiting are abandoned. The thread-end
        // function is copied under the lock and run without it.
        if (stopping_) {
            const std::function<void()> end = threadEnd_;
            lock.unlock();
            if (end) end();
            return;
        }
        const std::string path = std::move(queue_.front());
        queue_.pop_front();
        auto it = ahead_.find(path);
        if (it == ahead_.end()) continue;
        // Compares what is already held, as a picture's size is known only after decoding. With a
        // budget of 96 MB and 90 held, a 20 MB picture is still decoded, giving 110; the next is
        // skipped until loads bring the total below 96.
        if (aheadBytes_ >= aheadBudget_) {
            // Over the budget: leave it to be decoded when it is loaded.
            ahead_.erase(it);
            progress_.notify_all();
            continue;
        }
        it->second.state = Ahead::Decoding;
        busy_ = true;
        Decoder decode = decoder_;
        // Decoding is the slow part, so the lock is released and the engine's thread can queue,
        // query and load meanwhile.
        lock.unlock();
        std::shared_ptr<DecodedPicture> picture = decode(path);
        lock.lock();
        busy_ = false;
        // Looked up again because a prefetch during decoding may have rehashed the map and
        // invalidated the iterator. An unreadable picture also becomes Ready, with null pixels, so
        // a load waiting for it wakes.
        if (auto found = ahead_.find(path); found != ahead_.end()) {
            found->second.state = Ahead::Ready;
            if (picture) aheadBytes_ += picture->bytes();
            found->second.picture = std::move(picture);
        }
        progress_.notify_all();
    }
}

void Textures::stopWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Joining waits for a decode in progress to finish; it does not cut it short.
    if (worker_.joinable()) worker_.join();
}

}  // namespace eng
