/*
 * Holds all values in one JSON object in memory: getters read from it, and setters change it and
 * then call save, which rewrites the entire file. Reading never fails: an absent key or a value of
 * the wrong type gives the caller's fallback. An open batch holds the write back through batches_
 * and unsaved_, and its destructor calls save again when the last one closes.
 */
#include "engine/Settings.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace eng {

struct Settings::Store {
    nlohmann::json values = nlohmann::json::object();
};

// Store is only declared in the header, which keeps the JSON library out of it, so creating and
// deleting it have to happen here.
Settings::Settings() : store_(new Store) {}
Settings::~Settings() { delete store_; }

Settings& Settings::get() {
    static Settings settings;
    return settings;
}

void Settings::open(const std::string& path) {
    path_ = path;
    // Emptied first, so a missing or damaged file leaves no keys from a file opened earlier. The
    // path is kept in either case, and the next change writes a new file there.
    store_->values = nlohmann::json::object();
    const auto bytes = Files::tryRead(path);
    if (!bytes) return;
    // With exceptions turned off, bad text comes back as a discarded value.
    auto parsed = nlohmann::json::parse(*bytes, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        log("settings file %s is damaged; starting from the defaults", path.c_str());
        return;
    }
    store_->values = std::move(parsed);
}

bool Settings::has(const std::string& key) const { return store_->values.contains(key); }

bool Settings::getBool(const std::string& key, bool fallback) const {
    auto it = store_->values.find(key);
    return it != store_->values.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

int Settings::getInt(const std::string& key, int fallback) const {
    auto it = store_->values.find(key);
    if (it == store_->values.end() || !it->is_number_integer()) return fallback;
    // A number too large for an int is no int at all.
    const auto value = it->is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(
                                                      it->get<unsigned long long>(), std::numeric_limits<long long>::max()))
                                                : it->get<long long>();
    // An unsigned value beyond long long was clamped above, not wrapped to a negative:
    // 18446744073709551615 becomes 9223372036854775807, fails here and gives the fallback.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(value);
}

float Settings::getFloat(const std::string& key, float fallback) const {
    auto it = store_->values.find(key);
    // Any number will do here, so a stored 3 reads as 3.0, whereas getInt refuses a stored 3.0.
    return it != store_->values.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    auto it = store_->values.find(key);
    return it != store_->values.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void Settings::setBool(const std::string& key, bool value) { store_->values[key] = value; save(); }
void Settings::setInt(const std::string& key, int value) { store_->values[key] = value; save(); }
void Settings::setFloat(const std::string& key, float value) { store_->values[key] = value; save(); }
void Settings::setString(const std::string& key, const std::string& value) { store_->values[key] = value; save(); }

std::string Settings::describe(const std::string& key) const {
    auto it = store_->values.find(key);
    // Strings keep their JSON quotes, which tells a stored "1" from a stored 1.
    return it == store_->values.end() ? std::string() : it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Settings::save() {
    // Marked before the early return, because this flag is how a closing batch knows there is
    // something to write.
    unsaved_ = true;
    if (batches_ > 0 || path_.empty()) return;
    unsaved_ = false;
    // Text that is not UTF-8 is written with replacement characters rather
    // than failing the whole file.
    Files::writeAtomically(path_, store_->values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace eng
