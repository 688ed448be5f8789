// SPDX-License-Identifier: MIT
//
// The catalogue reader's answer for every file of a directory, in name order, one line each:
// its message, or "(loaded)". Many catalogues in one process, for tests that compare the
// reader's answers with a reference's on thousands of texts.

#include "orrimo_launcher/error.h"
#include "orrimo_launcher/manifest.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: manifest_probe DIRECTORY\n");
        return 2;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(argv[1]))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        std::string answer = "(loaded)";
        try {
            orrimo_launcher::manifest::parse(text, "games.json");
        } catch (const orrimo_launcher::Error& error) {
            answer = error.what();
        }
        std::printf("%s\t%s\n", file.filename().c_str(), answer.c_str());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
