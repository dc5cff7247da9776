/*
 * Resource names become full paths through root_ and paths_, and whole files are read and written
 * here. A write goes to a file beside its target and then takes the target's place by a rename;
 * removeUnfinishedWrites finds leftovers by the same suffix, in writable_ alone. Failures come
 * back as an empty string, nullopt or false.
 */
#include "engine/Files.h"

#include "engine/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace eng {

Files& Files::get() {
    static Files files;
    return files;
}

// fullPath adds its own slash, so trailing ones go: "res//" becomes "res", while a lone "/" stays.
void Files::setResourceRoot(std::string root) {
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    root_ = std::move(root);
}

void Files::addSearchPath(const std::string& directory) { paths_.push_back(directory); }

void Files::clearSearchPaths() { paths_.clear(); }

std::string Files::fullPath(const std::string& name) const {
    if (name.empty()) return {};
    // Passing an error code keeps the checks from throwing; a path that cannot be examined simply
    // counts as not found.
    std::error_code ec;
    if (name.front() == '/') return fs::is_regular_file(name, ec) ? name : std::string();
    // A name may not climb out of the resource tree.
    if (name.find("..") != std::string::npos) return {};
    // With root "assets" and search path "ui", "a.png" is tried as assets/a.png, then as
    // assets/ui/a.png.
    const std::string direct = root_ + "/" + name;
    if (fs::is_regular_file(direct, ec)) return direct;
    for (const auto& dir : paths_) {
        std::string candidate = root_ + "/" + dir + "/" + name;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

void Files::setWritablePath(std::string directory) {
    // Must come before the next line, since back() needs a string that is not empty.
    if (directory.empty()) directory = "./";
    if (directory.back() != '/') directory.push_back('/');
    std::error_code ec;
    fs::create_directories(directory, ec);
    writable_ = std::move(directory);
}

std::optional<std::string> Files::tryRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file sets the fail bit on `bytes`, not on `in`, so it is returned as an empty
    // string and not as nullopt.
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

std::optional<std::string> Files::tryRead(const std::string& path, std::size_t limit, bool& cut) {
    cut = false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    // Reaching the end early sets the fail bit but not the bad bit, so a file shorter than the
    // limit is no error; gcount then trims the buffer.
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // When the file holds exactly `limit` bytes, the end has not been met yet, and only this look
    // ahead shows that nothing follows.
    cut = in.peek() != std::ifstream::traits_type::eof();
    return bytes;
}

std::string Files::readAll(const std::string& path) { return tryRead(path).value_or(std::string()); }

bool Files::exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

namespace {
std::function<bool(const std::string&)>& writeGate() {
    static std::function<bool(const std::string&)> gate;
    return gate;
}
}  // namespace

void Files::setWriteGate(std::function<bool(const std::string& path)> gate) { writeGate() = std::move(gate); }

namespace {
const std::string UNFINISHED = ".tmp";
}

bool Files::writeAtomically(const std::string& path, const std::string& bytes) {
    if (writeGate() && !writeGate()(path)) return false;
    const std::string temporary = path + UNFINISHED;
    FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        log("could not write %s", path.c_str());
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // The rename is what keeps a killed process from leaving half a file;
    // there is no disk flush, which would cost more than the write itself.
    const bool flushed = std::fflush(out) == 0;
    // Closed even when the write or flush failed, so the handle is not leaked; the rename is tried
    // only if all three succeeded.
    const bool closed = std::fclose(out) == 0;
    if (!(written && flushed && closed) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        log("could not write %s", path.c_str());
        return false;
    }
    return true;
}

void Files::removeUnfinishedWrites() const {
    std::error_code ec;
    for (fs::directory_iterator it(writable_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        // "save.json.tmp" has the extension ".tmp". Any regular file so named goes, even one still
        // being written, so no write may be under way.
        if (file.extension() != UNFINISHED || !it->is_regular_file(ec)) continue;
        if (fs::remove(file, ec)) log("%s: removed what a save cut short left behind", file.string().c_str());
    }
}

}  // namespace eng
