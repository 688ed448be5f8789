// SPDX-License-Identifier: MIT

#include "manifest.h"

#include "deployment.h"

#include <array>
#include <cerrno>
#include <cstdint>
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
        // Manifests are mostly ASCII: skip it eight bytes at a time.
        std::uint64_t eight;
        while (i + 8 <= n && (std::memcpy(&eight, s + i, 8), (eight & 0x8080808080808080) == 0))
            i += 8;
        if (i == n)
            break;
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

// The common case, a sound catalogue, read straight from the text into records without a
// document tree: the full reader spends most of a large listing's time building and walking
// one. It gives up (nullopt) at anything out of the ordinary (malformed JSON, a faulty entry,
// deep nesting, a number near the edge of a double) and leaves that to the full reader, which
// then reports exactly what is wrong. It only sees text that is valid UTF-8.
class QuickReader {
  public:
    explicit QuickReader(std::string_view text) : text_(text) {}

    std::optional<Catalogue> catalogue() {
        std::optional<Catalogue> games;
        if (!take('{') || take('}'))
            return std::nullopt;
        std::string key;
        do {
            if (!string(key) || !take(':'))
                return std::nullopt;
            if (key == "games") { // the last occurrence counts
                games = array_of_games();
                if (!games)
                    return std::nullopt;
            } else if (!skip_value(1))
                return std::nullopt;
        } while (take(','));
        if (!take('}'))
            return std::nullopt;
        space();
        if (at_ != text_.size())
            return std::nullopt;
        return games;
    }

  private:
    static constexpr int MAX_DEPTH = 64;

    // The bytes that end a run of plain characters in a string: the closing quote, an escape,
    // and the control characters, which JSON does not allow there.
    static constexpr auto SPECIAL = [] {
        std::array<bool, 256> table{};
        for (int c = 0; c < 0x20; ++c)
            table[c] = true;
        table['"'] = table['\\'] = true;
        return table;
    }();

    static bool special(char c) { return SPECIAL[static_cast<unsigned char>(c)]; }

    void space() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' ||
                                      text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }

    bool next_is(char c) {
        space();
        return at_ < text_.size() && text_[at_] == c;
    }

    bool take(char c) {
        if (!next_is(c))
            return false;
        ++at_;
        return true;
    }

    bool word(std::string_view literal) {
        if (text_.substr(at_, literal.size()) != literal)
            return false;
        at_ += literal.size();
        return true;
    }

    bool hex4(unsigned& code) {
        if (at_ + 4 > text_.size())
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    static void append_utf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool escape(std::string& out) {
        if (at_ >= text_.size())
            return false;
        switch (text_[at_++]) {
        case '"':
            out += '"';
            return true;
        case '\\':
            out += '\\';
            return true;
        case '/':
            out += '/';
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        unsigned code;
        if (!hex4(code) || (code >= 0xDC00 && code <= 0xDFFF))
            return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            unsigned low;
            if (!word("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        append_utf8(out, code);
        return true;
    }

    bool string(std::string& out) {
        out.clear();
        if (!take('"'))
            return false;
        for (;;) {
            const std::size_t start = at_;
            while (at_ < text_.size() && !special(text_[at_]))
                ++at_;
            out.append(text_.substr(start, at_ - start));
            if (at_ >= text_.size() || static_cast<unsigned char>(text_[at_]) < 0x20)
                return false;
            if (text_[at_++] == '"')
                return true;
            if (!escape(out))
                return false;
        }
    }

    bool digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return at_ > start;
    }

    bool number() {
        const std::size_t start = at_;
        if (text_[at_] == '-')
            ++at_;
        if (at_ < text_.size() && text_[at_] == '0')
            ++at_;
        else if (!digits())
            return false;
        bool plain = true;
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            plain = false;
            if (!digits())
                return false;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            plain = false;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
                ++at_;
            if (!digits())
                return false;
        }
        // Short integers always fit; the full reader judges the rest.
        return plain && at_ - start <= 15;
    }

    bool skip_value(int depth) {
        space();
        if (at_ >= text_.size())
            return false;
        const char c = text_[at_];
        if (c == '"') {
            std::string ignored;
            return string(ignored);
        }
        if (c == '{' || c == '[') {
            if (depth >= MAX_DEPTH)
                return false;
            ++at_;
            const char close = c == '{' ? '}' : ']';
            if (take(close))
                return true;
            std::string key;
            do {
                if (c == '{' && (!string(key) || !take(':')))
                    return false;
                if (!skip_value(depth + 1))
                    return false;
            } while (take(','));
            return take(close);
        }
        if (c == '-' || (c >= '0' && c <= '9'))
            return number();
        return word("true") || word("false") || word("null");
    }

    bool array_of_strings(std::vector<std::string>& words) {
        words.clear();
        if (!take('['))
            return false;
        if (take(']'))
            return true;
        do {
            if (!string(words.emplace_back()))
                return false;
        } while (take(','));
        return take(']');
    }

    // The fields of one entry; unlike a Game, it moves cheaply while the list grows.
    struct Entry {
        std::optional<std::string> id, name, blurb, module;
        std::vector<std::string> args;
        std::optional<std::string> inspired_by;
    };

    // Builds the Game right in its place in the list: a Game's fields are const, so a Game
    // that was built elsewhere would be copied there, every text of it.
    struct Built {
        Entry& entry;
        operator Game() const {
            return Game{std::move(*entry.id),    std::move(*entry.name),
                        std::move(*entry.blurb), std::move(*entry.module),
                        std::move(entry.args),   std::move(entry.inspired_by)};
        }
    };

    bool entry(Entry& entry) {
        if (!take('{'))
            return false;
        std::string key;
        do {
            if (!string(key) || !take(':'))
                return false;
            bool read;
            if (key == "id")
                read = string(entry.id.emplace());
            else if (key == "name")
                read = string(entry.name.emplace());
            else if (key == "blurb")
                read = string(entry.blurb.emplace());
            else if (key == "module")
                read = string(entry.module.emplace());
            else if (key == "args")
                read = array_of_strings(entry.args);
            else if (key == "inspired_by") {
                space();
                if (word("null")) {
                    entry.inspired_by.reset();
                    read = true;
                } else
                    read = string(entry.inspired_by.emplace());
            } else
                read = false;
            if (!read)
                return false;
        } while (take(','));
        return take('}') && entry.id && entry.name && entry.blurb && entry.module;
    }

    std::optional<Catalogue> array_of_games() {
        std::vector<Entry> entries;
        if (!take('['))
            return std::nullopt;
        if (!take(']')) {
            do {
                if (!entry(entries.emplace_back()))
                    return std::nullopt;
            } while (take(','));
            if (!take(']'))
                return std::nullopt;
        }
        Catalogue games;
        games.reserve(entries.size());
        for (Entry& e : entries)
            games.emplace_back(Built{e});
        return games;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

bool plain_component(const std::string& id) {
    return !id.empty() && id != "." && id != ".." && id.find('/') == std::string::npos &&
           id.find('\0') == std::string::npos;
}

// root() as text, the form path() and installed() build on.
std::string root_text() {
    if constexpr (deployment::self_contained)
        return deployment::bundle_root();
    else
        return fs::canonical(deployment::source_dir()).parent_path().native();
}

std::string game_dir(const std::string& id) {
    return root_text() + "/games/" + id;
}

} // namespace

fs::path root() {
    return root_text();
}

fs::path Game::path() const {
    return game_dir(id);
}

// One read of the directory answers, without a separate stat: this runs for every game of
// every listing and every window.
bool Game::installed() const {
    if (!plain_component(id))
        return false;
    const std::string dir = game_dir(id);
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
    if (auto catalogue = QuickReader(text).catalogue())
        return std::move(*catalogue);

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
