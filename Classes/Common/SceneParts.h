// The nodes an overlay takes from its scene file, by their path of names
// ("obj/close"). A missing node is logged with the file and the path, and a
// hidden stand-in of the same kind takes its place, so the overlay carries
// on without meeting a null. When the file itself is missing, the loader
// has said so once and the parts are stand-ins without further lines.
#pragma once

#include "engine/Node.h"
#include "engine/Widgets.h"

#include <string>

class SceneParts {
public:
    // Loads the file; its root (or, when it is missing, an empty node that
    // stands for it) is `root()`, to be added by the caller.
    explicit SceneParts(const std::string& file);

    eng::Node* root() const { return root_.get(); }
    bool loaded() const { return loaded_; }

    template <class T = eng::Widget>
    T* get(const std::string& path) {
        if (auto* found = dynamic_cast<T*>(find(path))) return found;
        T* standIn = T::create();
        adopt(standIn, path);
        return standIn;
    }

private:
    eng::Node* find(const std::string& path) const;
    void adopt(eng::Node* standIn, const std::string& path);

    std::string file_;
    eng::Counted<eng::Node> root_;
    bool loaded_ = false;
};
