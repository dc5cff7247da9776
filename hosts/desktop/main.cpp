// tovrin: the game in a window.
#include "hosts/desktop/SceneViewer.h"
#include "hosts/desktop/Session.h"
#include "hosts/desktop/Window.h"

#include "AppDelegate.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App cli{"Tovrin: an escape game on the night of the autumn moon."};
    std::string scene;
    cli.add_option("--scene", scene, "show one scene file alone (for the art pipeline)");
    // The macro returns from main on --help or a bad option, before a session or application
    // exists.
    CLI11_PARSE(cli, argc, argv);

    // Declared before app, so it outlives the application: locals are destroyed in reverse order.
    desktop::Session session({});
    std::unique_ptr<eng::Application> app;
    if (scene.empty()) {
        app = makeGame();
    } else {
        app = std::make_unique<desktop::SceneViewer>(scene);
    }
    return desktop::runWindow(*app);
}
