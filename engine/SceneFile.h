// Scene files: a view described as data, in readable JSON (docs/scene-files.md
// gives the format). Loading one builds its tree of nodes and widgets; the
// screen then finds its nodes by name and tag.
//
// A missing or malformed file answers null with a log line naming it. A
// node with a bad property or a missing picture is logged with the file's
// name and the node's path, and still built as well as it can be: the
// screen carries on with what is there.
#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

namespace eng {

class SceneFile {
public:
    // By bare name through the search paths. The root is a plain node whose
    // opacity passes down to the whole file. Autoreleased; null on failure.
    static Node* load(const std::string& name);
    // The same from the text of a file; `name` is what the log calls it.
    static Node* parse(const std::string& text, const std::string& name);

    // The scene file of the nearest loaded root at or above the node, or
    // the empty string.
    static std::string sourceOf(const Node* node);
    // Whether the node is the root of a loaded file.
    static bool isRoot(const Node* node);

    // The pictures that loading the file decodes, in the order it meets
    // them (a hidden image with a size of its own waits until it is shown);
    // empty when the file is missing or unreadable (loading it says why).
    static std::vector<std::string> pictures(const std::string& name);
    // Has the file's pictures decoded ahead (Textures::prefetch), so that
    // loading it soon after costs no decoding.
    static void prefetch(const std::string& name);
};

}  // namespace eng
