// tovrin-drive: plays the game headless, one command a line.
#include "tools/drive/Driver.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    CLI::App cli{"Plays Tovrin without a display on a simulated clock, one command a line."};
    drive::DriverOptions options;
    cli.add_option("--save-dir", options.saveDir, "where saves and settings go")->required();
    cli.add_option("--seed", options.seed, "the random seed");
    cli.add_option("--scene", options.scene, "show this scene file alone instead of the game");
    cli.add_option("--resources", options.resourceRoot, "the folder that holds res/");
    CLI11_PARSE(cli, argc, argv);

    // Answers go to the real standard output alone; anything a library
    // prints there goes to the log instead, so the protocol stays clean.
    const int protocolFd = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    FILE* protocol = fdopen(protocolFd, "w");
    auto answer = [protocol](const std::string& text) {
        std::fputs(text.c_str(), protocol);
        std::fputc('\n', protocol);
        std::fflush(protocol);
    };

    drive::Driver driver(options);
    if (!driver.started()) {
        answer(R"({"error": "the game did not start"})");
        return 1;
    }
    std::string line;
    // Every line gets its answer, an empty one too, so a script can count.
    while (std::getline(std::cin, line)) answer(driver.execute(line));
    return 0;
}
