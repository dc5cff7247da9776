#include "engine/Textures.h"

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace eng {

Textures& Textures::get() {
    static Textures textures;
    return textures;
}

std::shared_ptr<Texture> Textures::load(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = entries_.find(name); it != entries_.end()) {
        ages_.splice(ages_.begin(), ages_, it->second.age);
        return it->second.texture;
    }
    Renderer* renderer = Director::get().getRenderer();
    if (!renderer) return nullptr;
    const std::string path = Files::get().fullPath(name);
    if (path.empty()) {
        if (reported_.insert(name).second) log("picture not found: %s", name.c_str());
        return nullptr;
    }
    std::shared_ptr<Texture> texture = renderer->loadTexture(path);
    if (!texture) {
        if (reported_.insert(name).second) log("picture could not be read: %s", name.c_str());
        return nullptr;
    }
    ages_.push_front(name);
    entries_[name] = {texture, ages_.begin()};
    bytes_ += texture->bytes();
    trim();
    return texture;
}

void Textures::trim() {
    // Pictures still shown by a node stay alive through their holders; the
    // cache only forgets them.
    while (bytes_ > budget_ && ages_.size() > 1) {
        const std::string oldest = ages_.back();
        ages_.pop_back();
        auto it = entries_.find(oldest);
        bytes_ -= it->second.texture->bytes();
        entries_.erase(it);
    }
}

void Textures::clear() {
    entries_.clear();
    ages_.clear();
    reported_.clear();
    bytes_ = 0;
}

}  // namespace eng
