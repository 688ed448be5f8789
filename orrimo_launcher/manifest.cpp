#include "manifest.h"

#include "deployment.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace orrimo_launcher::manifest {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string read_file(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw Error("cannot read " + path.string() + ": " + std::strerror(errno));
    std::string text;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            throw Error("cannot read " + path.string() + ": " + std::strerror(error));
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// Offset of the first byte that does not belong to well-formed UTF-8, or npos.
std::size_t invalid_utf8_at(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0; // no overlong forms
            if (c == 0xED)
                high = 0x9F; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            if (c == 0xF4)
                high = 0x8F; // nothing above U+10FFFF
        } else
            return i;
        if (i + length > n || s[i + 1] < low || s[i + 1] > high)
            return i;
        for (std::size_t k = 2; k < length; ++k)
            if ((s[i + k] & 0xC0) != 0x80)
                return i;
        i += length;
    }
    return std::string::npos;
}

// The text with each byte that is not part of well-formed UTF-8 replaced by U+FFFD.
std::string readable(std::string_view text) {
    std::string result;
    for (auto at = invalid_utf8_at(text); at != std::string::npos; at = invalid_utf8_at(text)) {
        result.append(text.substr(0, at)).append("\xEF\xBF\xBD");
        text.remove_prefix(at + 1);
    }
    return result.append(text);
}

// A string for messages: quoted and escaped, so that any content stays on one line.
std::string quoted(const std::string& text) {
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string a_or_an(const json& value) {
    const std::string type = value.type_name();
    return (type == "array" || type == "object" ? "an " : "a ") + type;
}

class EntryReader {
  public:
    EntryReader(const fs::path& file, std::size_t position, const json& entry)
        : file_(file), position_(position), entry_(entry) {}

    Game read() const {
        if (!entry_.is_object())
            fail("is " + a_or_an(entry_) + ", not an object");
        for (const auto& [key, value] : entry_.items())
            if (!known(key))
                fail("unknown key " + quoted(key));
        return Game{text("id"), text("name"), text("blurb"), text("module"), args(), inspired_by()};
    }

  private:
    static bool known(const std::string& key) {
        for (const char* k : {"id", "name", "blurb", "module", "args", "inspired_by"})
            if (key == k)
                return true;
        return false;
    }

    [[noreturn]] void fail(const std::string& what) const {
        std::string where = file_.string() + ": game " + std::to_string(position_);
        if (entry_.is_object()) {
            const auto id = entry_.find("id");
            if (id != entry_.end() && id->is_string())
                where += " (id " + quoted(id->get<std::string>()) + ")";
        }
        throw Error(where + ": " + what);
    }

    const json& required(const char* key) const {
        const auto it = entry_.find(key);
        if (it == entry_.end())
            fail(std::string("missing key \"") + key + "\"");
        return *it;
    }

    std::string text(const char* key) const {
        const json& value = required(key);
        if (!value.is_string())
            fail(std::string("\"") + key + "\" must be a string, not " + a_or_an(value));
        return value.get<std::string>();
    }

    std::vector<std::string> args() const {
        const auto it = entry_.find("args");
        if (it == entry_.end())
            return {};
        if (!it->is_array())
            fail("\"args\" must be an array of strings, not " + a_or_an(*it));
        std::vector<std::string> words;
        words.reserve(it->size());
        for (const json& word : *it) {
            if (!word.is_string())
                fail("\"args\" item " + std::to_string(words.size() + 1) +
                     " must be a string, not " + a_or_an(word));
            words.push_back(word.get<std::string>());
        }
        return words;
    }

    std::optional<std::string> inspired_by() const {
        const auto it = entry_.find("inspired_by");
        if (it == entry_.end() || it->is_null())
            return std::nullopt;
        if (!it->is_string())
            fail("\"inspired_by\" must be a string or null, not " + a_or_an(*it));
        return it->get<std::string>();
    }

    const fs::path& file_;
    std::size_t position_;
    const json& entry_;
};

bool plain_component(const std::string& id) {
    return !id.empty() && id != "." && id != ".." && id.find('/') == std::string::npos &&
           id.find('\0') == std::string::npos;
}

} // namespace

namespace {

// root() as text, the form path() and installed() build on.
std::string root_text() {
    if constexpr (deployment::self_contained)
        return deployment::bundle_root();
    else
        return fs::canonical(deployment::source_dir()).parent_path().native();
}

} // namespace

fs::path root() {
    return root_text();
}

fs::path Game::path() const {
    return root_text() + "/games/" + id;
}

// One read of the directory answers, without a separate stat: this runs for every game of
// every listing and every window.
bool Game::installed() const {
    if (!plain_component(id))
        return false;
    const std::string dir = root_text() + "/games/" + id;
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR || error == ELOOP)
            return false;
        // Tell a directory that cannot be reached from one that cannot be read.
        struct stat info {};
        if (::stat(dir.c_str(), &info) != 0)
            throw Error("cannot examine " + dir + ": " + std::strerror(errno));
        if (!S_ISDIR(info.st_mode))
            return false;
        throw Error("cannot list " + dir + ": " + std::strerror(error));
    }
    alignas(dirent64) char buffer[4096];
    for (;;) {
        const ssize_t size = ::getdents64(fd, buffer, sizeof buffer);
        if (size <= 0) {
            const int error = errno;
            ::close(fd);
            if (size == 0)
                return false;
            throw Error("cannot list " + dir + ": " + std::strerror(error));
        }
        for (ssize_t at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") {
                ::close(fd);
                return true;
            }
            at += entry->d_reclen;
        }
    }
}

Catalogue load(const std::optional<fs::path>& path) {
    const fs::path file = path ? *path : root() / "games.json";
    return parse(read_file(file), file);
}

Catalogue parse(const std::string& text, const fs::path& file) {
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        throw Error(file.string() + ": begins with a byte-order mark, which JSON does not allow");
    if (const auto at = invalid_utf8_at(text); at != std::string::npos)
        throw Error(file.string() + ": not valid UTF-8 at byte " + std::to_string(at));

    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {
        // Mostly parse_error, but a number beyond the range of a double is out_of_range.
        std::string reason = error.what();
        if (const auto end = reason.find("] ");
            reason.rfind("[json.exception", 0) == 0 && end != std::string::npos)
            reason.erase(0, end + 2);
        // The reader quotes the bytes it stopped at, which can end inside a character.
        throw Error(file.string() + ": not valid JSON: " + readable(reason));
    }
    if (!document.is_object())
        throw Error(file.string() + ": the top level is " + a_or_an(document) + ", not an object");
    const auto games = document.find("games");
    if (games == document.end())
        throw Error(file.string() + ": has no \"games\" key");
    if (!games->is_array())
        throw Error(file.string() + ": \"games\" is " + a_or_an(*games) + ", not an array");

    Catalogue catalogue;
    catalogue.reserve(games->size());
    for (const json& entry : *games)
        catalogue.push_back(EntryReader(file, catalogue.size() + 1, entry).read());
    return catalogue;
}

Game by_id(const std::string& id) {
    for (Game& game : load())
        if (game.id == id)
            return std::move(game);
    throw Error("unknown game: " + id);
}

} // namespace orrimo_launcher::manifest
