// Where files are: the resource root with its search paths, and the
// writable directory where saves and settings go.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Files {
public:
    // The instance the running game uses; hosts and tests configure it.
    static Files& get();

    // Bare names are looked up in the search paths in order, each taken
    // relative to the resource root; the root itself always comes first, so
    // that a name with a directory ("res/a.png") resolves from the root.
    void setResourceRoot(std::string root);
    const std::string& resourceRoot() const { return root_; }
    void addSearchPath(const std::string& directory);  // appended: earlier wins
    void clearSearchPaths();
    const std::vector<std::string>& searchPaths() const { return paths_; }

    // The full path of a resource, or the empty string when it is nowhere.
    // Absolute paths are answered as they are when the file exists.
    std::string fullPath(const std::string& name) const;

    // The writable directory, always ending in a separator. Created on demand.
    void setWritablePath(std::string directory);
    const std::string& writablePath() const { return writable_; }

    // Whole-file reads: empty when the file is missing or unreadable.
    static std::string readAll(const std::string& path);
    static std::optional<std::string> tryRead(const std::string& path);
    // At most `limit` bytes of the file; `cut` tells whether more followed.
    static std::optional<std::string> tryRead(const std::string& path, std::size_t limit, bool& cut);
    static bool exists(const std::string& path);

    // Writes the bytes to a temporary file beside the target and renames it
    // over the target, so the target is always a whole old or a whole new
    // copy. False (and a log line naming the file) on any failure.
    static bool writeAtomically(const std::string& path, const std::string& bytes);
    // Asked before every whole-file write; answering false makes that write
    // fail as if the process had died first. Tests use it to cut power.
    static void setWriteGate(std::function<bool(const std::string& path)> gate);
    // Removes the temporary files that writes cut short by a killed process
    // left in the writable directory. Their targets are whole old copies.
    void removeUnfinishedWrites() const;

private:
    std::string root_ = ".";
    std::vector<std::string> paths_;
    std::string writable_ = "./";
};

}  // namespace eng
