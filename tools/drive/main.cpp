// tovrin-drive: plays the game headless, one command a line.
#include "tools/drive/Driver.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    CLI::App cli{"Plays Tovrin without a display on a simulated clock, one command a line."};
    drive::DriverOptions options;
    cli.add_option("--save-dir", options.saveDir, "where saves and settings go")->required();
    cli.add_option("--seed", options.seed, "the random seed");
    cli.add_option("--scene", options.scene, "show this scene file alone instead of the game");
    cli.add_option("--resources", options.resourceRoot, "the folder that holds res/");
    CLI11_PARSE(cli, argc, argv);

    drive::Driver driver(options);
    if (!driver.started()) {
        std::cout << R"({"error": "the game did not start"})" << std::endl;
        return 1;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) continue;
        std::cout << driver.execute(line) << std::endl;
    }
    return 0;
}
