/*
 * Runs the client until its engine stops, and turns a std::exception, a start-up failure included,
 * into a message and a failing exit code.
 */
#include <exception>
#include <iostream>

#include "app/Client.h"
#include "platform/engine/run/Heap.h"

int main(int argc, char** argv) try {
    tavrelle::Heap::ShareOneArena();
    tavrelle::Client client(tavrelle::Options::Parse(argc, argv));
    const int exitCode = client.GetEngine().Run();
    client.CheckStartUp();
    return exitCode;
} catch (const std::exception& error) {
    std::cerr << "tavrelle: " << error.what() << '\n';
    return EXIT_FAILURE;
}
