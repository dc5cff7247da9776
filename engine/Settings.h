// Stored key-value settings, kept in one JSON file in the writable
// directory. Every change reaches the disk at once (there is no flush to
// forget), written whole beside the old copy and renamed over it.
#pragma once

#include <string>

namespace eng {

class Settings {
public:
    static Settings& get();

    // Reads the file; a missing one means no keys, a damaged one is logged
    // with its name and treated as missing.
    void open(const std::string& path);
    const std::string& path() const { return path_; }

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    bool has(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    // Changes made while a batch is open reach the disk together, in one
    // write when the last open batch closes: values that only make sense
    // together cannot be torn apart by a kill between two of them.
    class Batch {
    public:
        explicit Batch(Settings& settings) : settings_(settings) { ++settings_.batches_; }
        ~Batch() {
            if (--settings_.batches_ == 0 && settings_.unsaved_) settings_.save();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Settings& settings_;
    };

    // The value as it is stored, whatever its type, as JSON text; empty
    // when the key is absent. For log lines about values that are off.
    std::string describe(const std::string& key) const;

private:
    Settings();
    ~Settings();
    struct Store;
    void save();

    std::string path_;
    int batches_ = 0;
    bool unsaved_ = false;
    Store* store_;
};

}  // namespace eng
