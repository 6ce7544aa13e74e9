/*
 * Packs the assets named on the command line; the output folder comes last there, but second in
 * Packer's constructor.
 */
#include <exception>
#include <iostream>
#include <stdexcept>

#include "packer/Packer.h"

int main(int argc, char** argv) try {
    if (argc != 4) throw std::invalid_argument("usage: tavrelle-pack ASSETS FONT OUTPUT");
    tavrelle::Packer(argv[1], argv[3]).Pack(argv[2]);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
