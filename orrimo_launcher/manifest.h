// SPDX-License-Identifier: MIT

#pragma once

#include "error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orrimo_launcher::manifest {

// One entry of games.json. Hand the catalogue around as const to keep it unchanged.
struct Game {
    std::string id;
    std::string name;
    std::string blurb;
    std::string module;
    std::vector<std::string> args;
    std::optional<std::string> inspired_by;

    // root()/games/<id>, asked anew at every call.
    std::filesystem::path path() const;
    // Whether path() is a directory with at least one entry. An id that is not one plain
    // path component is never installed, so no entry can reach outside games/.
    bool installed() const;

    bool operator==(const Game&) const = default;
};

using Catalogue = std::vector<Game>;

// The games' directory, opened once to ask of many games whether they are installed: the same
// answers and errors as Game::installed(), each game looked up relative to the one descriptor
// instead of along its whole path.
class GamesDirectory {
  public:
    GamesDirectory();
    ~GamesDirectory();
    GamesDirectory(const GamesDirectory&) = delete;
    GamesDirectory& operator=(const GamesDirectory&) = delete;

    bool installed(const Game& game) const;

  private:
    std::string prefix_; // root()/games/, to name a game's directory in messages
    int fd_;             // -1 when it could not be opened
};

std::filesystem::path root();
Catalogue load(const std::optional<std::filesystem::path>& path = std::nullopt);
// The catalogue in the bytes of a manifest; origin names the file in messages.
Catalogue parse(const std::string& text, const std::filesystem::path& origin);
Game by_id(const std::string& id);

} // namespace orrimo_launcher::manifest
