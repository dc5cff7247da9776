// Pictures by name: decoded once through the search paths and kept in a
// cache of bounded size, the least recently used going first. A picture
// that cannot be found or read is reported once with its name.
#pragma once

#include "engine/Renderer.h"

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace eng {

class Textures {
public:
    static Textures& get();

    // Null when the picture is missing or unreadable (logged once).
    std::shared_ptr<Texture> load(const std::string& name);
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t bytesHeld() const { return bytes_; }
    void clear();

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::list<std::string>::iterator age;
    };
    void trim();

    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> ages_;  // most recent first
    std::unordered_set<std::string> reported_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = 192u << 20;
};

}  // namespace eng
