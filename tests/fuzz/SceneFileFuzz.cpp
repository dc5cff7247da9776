// Feeds arbitrary bytes to the scene-file loader as if they were a file of
// the game, and walks whatever tree comes back the way a screen and the
// driver do. A broken file may only be logged; it must never crash, hang or
// leak.
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/SceneFile.h"
#include "engine/Widgets.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void setUpOnce() {
    static const bool ready = [] {
        eng::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)ready;
}

// What the screens ask of a loaded tree: names and tags, pictures, texts.
void walk(eng::Node* node, int depth) {
    (void)eng::SceneFile::sourceOf(node);
    (void)node->getChildByName(node->getName());
    (void)node->getChildByTag(node->getTag());
    (void)node->getBoundingBox();
    if (auto* w = dynamic_cast<eng::Widget*>(node)) (void)w->hitTest({320, 568});
    if (auto* b = dynamic_cast<eng::Button*>(node)) b->setTitleText(b->getTitleText());
    if (auto* t = dynamic_cast<eng::Text*>(node)) t->setString(t->getString() + "!");
    for (eng::Node* child : node->getChildren()) walk(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setUpOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (eng::Node* root = eng::SceneFile::parse(text, "Fuzz.csb")) walk(root, 0);
    eng::ReleasePool::drain();
    return 0;
}
