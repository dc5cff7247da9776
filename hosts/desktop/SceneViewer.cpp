#include "hosts/desktop/SceneViewer.h"

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneFile.h"

#include "Common/Constants.h"

namespace desktop {

bool SceneViewer::didFinishLaunching() {
    // The game's own search paths, so that the file finds its pictures the
    // same way it does in play.
    for (const std::string& path : Constants::SearchPath::LIST) eng::Files::get().addSearchPath(path);
    eng::Node* root = eng::SceneFile::load(file_);
    if (!root) {
        eng::log("scene file could not be shown: %s", file_.c_str());
        return false;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(root);
    eng::Director::get().runWithScene(scene);
    return true;
}

}  // namespace desktop
