// A save folder as a kill would leave it: every file in it, by name, and the
// same files written into another folder for a new game program to start on.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

using SaveFiles = std::map<std::string, std::string>;

inline SaveFiles readSaveFolder(const std::filesystem::path& dir) {
    SaveFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[entry.path().filename().string()] = text.str();
    }
    return files;
}

inline void writeSaveFolder(const SaveFiles& files, const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const auto& [name, text] : files) std::ofstream(dir / name, std::ios::binary) << text;
}
