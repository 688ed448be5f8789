// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orrimo_launcher {

// A failure whose message is meant for the user as it stands.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace manifest {

// One entry of games.json. Immutable once built.
struct Game {
    const std::string id;
    const std::string name;
    const std::string blurb;
    const std::string module;
    const std::vector<std::string> args;
    const std::optional<std::string> inspired_by;

    // root()/games/<id>, asked anew at every call.
    std::filesystem::path path() const;
    // Whether path() is a directory with at least one entry. An id that is not one plain
    // path component is never installed, so no entry can reach outside games/.
    bool installed() const;

    bool operator==(const Game&) const = default;
};

using Catalogue = std::vector<Game>;

std::filesystem::path root();
Catalogue load(const std::optional<std::filesystem::path>& path = std::nullopt);
// The catalogue in the bytes of a manifest; origin names the file in messages.
Catalogue parse(const std::string& text, const std::filesystem::path& origin);
Game by_id(const std::string& id);

} // namespace manifest
} // namespace orrimo_launcher
