#include "Common/SceneParts.h"

#include "engine/Log.h"
#include "engine/SceneFile.h"

SceneParts::SceneParts(const std::string& file) : file_(file) {
    eng::Node* loaded = eng::SceneFile::load(file);
    loaded_ = loaded != nullptr;
    root_ = loaded ? loaded : eng::Node::create();
}

// For "obj/close" it takes "obj", then "close" from within it; the first name not found ends the
// walk with null.
eng::Node* SceneParts::find(const std::string& path) const {
    eng::Node* node = root_.get();
    std::size_t start = 0;
    while (node) {
        const std::size_t slash = path.find('/', start);
        node = node->getChildByName(path.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

void SceneParts::adopt(eng::Node* standIn, const std::string& path) {
    if (loaded_) eng::log("%s: no node %s", file_.c_str(), path.c_str());
    standIn->setName(path);
    standIn->setVisible(false);
    root_->addChild(standIn);
}
