/*
 * Turns the command line into game options, then exits with 0 after printing help, 2 after a bad
 * option, or whatever the run returns.
 */
#include <iostream>
#include <string>
#include <vector>

#include "shell/GameApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    corvana::GameOptions options = corvana::ParseGameOptions(args);
    if (options.showHelp) {
        std::cout << corvana::GameUsage();
        return 0;
    }
    if (!options.error.empty()) {
        std::cerr << "corvana: " << options.error << "\n" << corvana::GameUsage();
        return 2;
    }
    return corvana::RunGame(options);
}
