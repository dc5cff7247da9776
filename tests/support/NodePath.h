// Finds a node below another by its path of names ("back/3", "2/1").
#pragma once

#include "engine/Node.h"

#include <string>

inline eng::Node* nodeAt(eng::Node* root, const std::string& path) {
    eng::Node* node = root;
    std::size_t start = 0;
    while (node && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        node = node->getChildByName(path.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}
