/*
 * Runs the game headless and answers commands: each non-empty line from standard input gets one
 * printed reply, until the input ends or an exception stops the program.
 */
#include <exception>
#include <iostream>
#include <string>

#include "app/Options.h"
#include "driver/Commands.h"
#include "driver/Driver.h"
#include "platform/engine/run/Heap.h"
#include "ui/manager/UIManager.h"

int main(int argc, char** argv) try {
    using namespace tavrelle;
    Heap::ShareOneArena();
    Options options = Options::Parse(argc, argv);
    options.headless = true;
    options.windowSize = {UIManager::designResolutionX, UIManager::designResolutionY};
    Driver driver(options);
    if (options.smoke) return driver.GetEngine().DrawIfChanged() ? EXIT_SUCCESS : EXIT_FAILURE;
    for (std::string line; std::getline(std::cin, line);) {
        // std::endl also flushes, so a caller on a pipe can read each reply before it sends the
        // next line.
        if (!line.empty()) std::cout << RunCommand(driver, line) << std::endl;
    }
} catch (const std::exception& error) {
    std::cerr << "tavrelle-driver: " << error.what() << '\n';
    return EXIT_FAILURE;
}
