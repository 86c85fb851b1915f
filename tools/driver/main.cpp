// zorvik-driver: plays a script of user actions on the calculator's model
// without windows and prints what the user would see.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "Player.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: zorvik-driver [SCRIPT]\n");
        return 2;
    }
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "zorvik-driver: cannot read %s\n", argv[1]);
            return 2;
        }
    }
    std::istream& in = argc == 2 ? static_cast<std::istream&>(file) : std::cin;

    driver::Player player(stdout);
    // Relative paths of `open` and `save` are the script's neighbours.
    player.SetFolder(argc == 2 ? std::filesystem::absolute(argv[1]).parent_path().string()
                               : std::filesystem::current_path().string());
    driver::ScriptReader reader(in);
    std::string line;
    try {
        while (reader.Next(line)) {
            const auto first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos || line[first] == '#') continue;
            player.Play(line);
        }
    } catch (const driver::ScriptError& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "line %ld: %s\n", reader.Number(), e.what());
        return 2;
    }
    // A folder opens like a file and fails at the first read; a script that
    // cannot be read to its end has not been played.
    if (reader.Failed()) {
        std::fflush(stdout);
        std::fprintf(stderr, "zorvik-driver: cannot read %s\n", argc == 2 ? argv[1] : "the standard input");
        return 2;
    }
    return 0;
}
