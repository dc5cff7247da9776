// Pictures by name: decoded once through the search paths and kept in a
// cache of bounded size, the least recently used going first. A picture
// that cannot be found or read is reported once with its name.
//
// Decoding a picture is what makes a screen slow to open, so a screen can
// ask for the pictures it will soon need ahead of time: they are decoded on
// a worker thread and wait, as pixels, until something loads them, when
// making the texture is one quick copy on the engine's thread. What a load
// answers never depends on the worker: a picture asked for before the
// worker got to it is decoded there and then, and one it is decoding is
// waited for.
#pragma once

#include "engine/Renderer.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class Textures {
public:
    static Textures& get();
    ~Textures();

    // Null when the picture is missing or unreadable (logged once).
    std::shared_ptr<Texture> load(const std::string& name);
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t bytesHeld() const { return bytes_; }
    // Forgets every texture and every picture decoded ahead.
    void clear();

    // ---- decoding ahead ---------------------------------------------------------
    // Reads a picture file into pixels; called on the worker thread, so it
    // must be safe there. Without one, pictures are read by the renderer
    // when they are loaded and nothing is decoded ahead.
    using Decoder = std::function<std::shared_ptr<DecodedPicture>(const std::string& path)>;
    // `threadEnd` runs on the worker as it stops, for what the decoder's
    // library keeps per thread.
    void setDecoder(Decoder decoder, std::function<void()> threadEnd = {});
    // Decodes the pictures on the worker, in order, unless they are loaded
    // or waiting already. Names resolve through the search paths now.
    void prefetch(const std::vector<std::string>& names);
    // Pictures decoded ahead and not yet loaded may hold this much memory;
    // the worker skips what would go over.
    void setPrefetchBudget(std::size_t bytes);
    // Whether the picture is decoded and waiting, or already a texture.
    bool isReady(const std::string& name);
    // Blocks until the worker has nothing left to do (for tests and tools).
    void waitForPrefetch();

private:
    Textures() = default;
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::list<std::string>::iterator age;
    };
    void trim();

    // A picture asked for ahead, by full path.
    struct Ahead {
        enum State { Queued, Decoding, Ready } state = Queued;
        std::shared_ptr<DecodedPicture> picture;
    };
    // The decoded pixels for the path: from the worker when it has them or
    // is at them, else decoded on this thread. Null when unreadable.
    std::shared_ptr<DecodedPicture> takeDecoded(const std::string& path, bool& readable);
    void work();
    void stopWorker();

    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> ages_;  // most recent first
    std::unordered_set<std::string> reported_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = 192u << 20;

    Decoder decoder_;
    std::function<void()> threadEnd_;
    std::mutex mutex_;  // guards everything below
    std::condition_variable wake_;      // the worker: work or stop
    std::condition_variable progress_;  // the waiters: a picture is done
    std::deque<std::string> queue_;
    std::unordered_map<std::string, Ahead> ahead_;
    std::size_t aheadBytes_ = 0;
    std::size_t aheadBudget_ = 96u << 20;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace eng
