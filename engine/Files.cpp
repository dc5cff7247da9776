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

void Files::setResourceRoot(std::string root) {
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    root_ = std::move(root);
}

void Files::addSearchPath(const std::string& directory) { paths_.push_back(directory); }

void Files::clearSearchPaths() { paths_.clear(); }

std::string Files::fullPath(const std::string& name) const {
    if (name.empty()) return {};
    std::error_code ec;
    if (name.front() == '/') return fs::is_regular_file(name, ec) ? name : std::string();
    // A name may not climb out of the resource tree.
    if (name.find("..") != std::string::npos) return {};
    const std::string direct = root_ + "/" + name;
    if (fs::is_regular_file(direct, ec)) return direct;
    for (const auto& dir : paths_) {
        std::string candidate = root_ + "/" + dir + "/" + name;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

void Files::setWritablePath(std::string directory) {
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
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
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

bool Files::writeAtomically(const std::string& path, const std::string& bytes) {
    if (writeGate() && !writeGate()(path)) return false;
    const std::string temporary = path + ".tmp";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        log("could not write %s", path.c_str());
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // The rename is what keeps a killed process from leaving half a file;
    // there is no disk flush, which would cost more than the write itself.
    const bool flushed = std::fflush(out) == 0;
    const bool closed = std::fclose(out) == 0;
    if (!(written && flushed && closed) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        log("could not write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
