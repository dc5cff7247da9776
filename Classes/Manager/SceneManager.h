// Builds every screen of the game and switches between them. Each screen is
// a scene layer inside an engine scene with a physics world; the manager
// remembers the last one built, the current scene layer, on which overlays
// are put and timed steps are run.
#pragma once

#include "Common/VelkScene.h"
#include "engine/Physics.h"
#include "engine/Scene.h"

class SceneManager : public eng::Node {
public:
    enum SceneType : int { TITLE = 0, GAME = 1, CLEAR = 2, CREDIT = 3, SPLASH = 4 };

    static SceneManager* getInstance();

    // Builds the engine scene for the type and makes it current; it is not
    // running yet.
    eng::Scene* scene(int type);
    // Builds the scene and fades to it through white (or the colour).
    void sceneWithFade(int type);
    void sceneWithFade(int type, float seconds);
    void sceneWithFade(int type, eng::Color3B colour);

    int getSceneType() const { return sceneType; }
    void setGravity(eng::Vec2 gravity, float speed);
    bool onContactBegin(eng::PhysicsContact& contact);

    eng::Counted<eng::Scene> physicsScene;
    int sceneType = TITLE;
    // Not retained: the engine scene owns its layer.
    Velk::Scene* currentLayer = nullptr;
};
