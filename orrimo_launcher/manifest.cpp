// SPDX-License-Identifier: MIT

#include "manifest.h"

#include "deployment.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <simdjson.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace orrimo_launcher::manifest {

namespace fs = std::filesystem;
namespace dom = simdjson::dom;
namespace ondemand = simdjson::ondemand;

namespace {

// The whole file, with room behind it for the JSON reader's padding, so it reads the text
// where it lies instead of copying it. A regular file comes in one read: as many bytes as its
// size and one more, so that a read that stops short at that size shows its end. Anything
// else (a pipe, a file that grows meanwhile) is read on until a read returns nothing.
std::string read_file(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw Error("cannot read " + path.string() + ": " + std::strerror(errno));
    struct stat info {};
    const std::size_t expected = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
                                     ? static_cast<std::size_t>(info.st_size)
                                     : 0;
    std::string text;
    text.reserve(expected + 1 + simdjson::SIMDJSON_PADDING);
    text.resize(expected + 1);
    std::size_t size = 0;
    for (;;) {
        if (size == text.size())
            text.resize(2 * size + 65536);
        const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            throw Error("cannot read " + path.string() + ": " + std::strerror(error));
        }
        if (n == 0)
            break;
        size += static_cast<std::size_t>(n);
        if (expected > 0 && size == expected)
            break;
    }
    ::close(fd);
    text.resize(size);
    text.reserve(size + simdjson::SIMDJSON_PADDING);
    return text;
}

// A text for messages: quoted, with quotes, backslashes and control characters escaped as JSON
// writes them, so that any key or id keeps the report on one line. simdjson 3.0 writes only
// whole elements, not a bare key, so these few escapes are our own.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                std::array<char, 8> escape{};
                std::snprintf(escape.data(), escape.size(), "\\u%04x", c);
                out += escape.data();
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

std::string a_or_an(dom::element_type type) {
    switch (type) {
    case dom::element_type::ARRAY:
        return "an array";
    case dom::element_type::OBJECT:
        return "an object";
    case dom::element_type::STRING:
        return "a string";
    case dom::element_type::BOOL:
        return "a boolean";
    case dom::element_type::NULL_VALUE:
        return "a null";
    default:
        return "a number";
    }
}

// "line L, column C" of a byte offset; columns count characters, starting at 1.
std::string line_and_column(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The byte offset of the first sequence that is not UTF-8, as the C library's converter finds
// it (it refuses overlong forms, surrogates and anything above U+10FFFF, as the JSON reader
// does), or nullopt.
std::optional<std::size_t> invalid_utf8_at(const std::string& text) {
    const iconv_t converter = ::iconv_open("UTF-32LE", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    char* in = const_cast<char*>(text.data());
    std::size_t left = text.size();
    std::optional<std::size_t> at;
    while (left > 0) {
        std::array<char, 4096> buffer;
        char* out = buffer.data();
        std::size_t room = buffer.size();
        if (::iconv(converter, &in, &left, &out, &room) == static_cast<std::size_t>(-1) &&
            errno != E2BIG) {
            at = static_cast<std::size_t>(in - text.data());
            break;
        }
    }
    ::iconv_close(converter);
    return at;
}

// Visits every value of the document with the on-demand reader, which, unlike the document
// reader, knows where it stopped. It gives up below the depth that reader allows.
simdjson::error_code visit(ondemand::value value, std::size_t depth = 1) {
    if (depth >= simdjson::DEFAULT_MAX_DEPTH - 1)
        return simdjson::DEPTH_ERROR;
    ondemand::json_type type;
    if (auto error = value.type().get(type))
        return error;
    switch (type) {
    case ondemand::json_type::array: {
        ondemand::array array;
        if (auto error = value.get_array().get(array))
            return error;
        for (auto item : array) {
            ondemand::value inner;
            if (auto error = item.get(inner))
                return error;
            if (auto error = visit(inner, depth + 1))
                return error;
        }
        return simdjson::SUCCESS;
    }
    case ondemand::json_type::object: {
        ondemand::object object;
        if (auto error = value.get_object().get(object))
            return error;
        for (auto field : object) {
            ondemand::raw_json_string key;
            ondemand::value inner;
            if (auto error = field.key().get(key))
                return error;
            if (auto error = field.value().get(inner))
                return error;
            if (auto error = visit(inner, depth + 1))
                return error;
        }
        return simdjson::SUCCESS;
    }
    case ondemand::json_type::number:
        return value.get_number().error();
    case ondemand::json_type::string:
        return value.get_string().error();
    case ondemand::json_type::boolean:
        return value.get_bool().error();
    case ondemand::json_type::null:
        return value.is_null().error();
    }
    return simdjson::SUCCESS;
}

// Where a document that the document reader refused stops being JSON: "at line L, column C",
// "at the end of the file", or empty when the on-demand reader cannot place it.
std::string syntax_error_place(const std::string& text) {
    const simdjson::padded_string padded(text);
    ondemand::parser parser;
    ondemand::document document;
    if (parser.iterate(padded).get(document))
        return {}; // refused as a whole, before any value is read
    ondemand::value top;
    simdjson::error_code error = document.get_value().get(top);
    if (!error)
        error = visit(top);
    if (error == simdjson::DEPTH_ERROR)
        return {};
    const char* location = nullptr;
    if (document.current_location().get(location) || location == nullptr)
        return "at the end of the file";
    const std::size_t offset = static_cast<std::size_t>(location - padded.data());
    if (offset >= text.find_last_not_of(" \t\r\n") + 1)
        return "at the end of the file";
    return "at " + line_and_column(text, offset);
}

std::string reader_message(simdjson::error_code error) {
    switch (error) {
    case simdjson::EMPTY:
        return "the file holds no JSON";
    case simdjson::DEPTH_ERROR:
        return "values nested more than " + std::to_string(simdjson::DEFAULT_MAX_DEPTH) +
               " levels deep";
    case simdjson::NUMBER_ERROR:
        return "a number that is malformed or out of range";
    case simdjson::CAPACITY:
        return "the file is too large";
    default: {
        // The reader's own sentences, such as "The JSON document has an improper structure:
        // missing or superfluous commas, braces, missing keys, etc."
        std::string message = simdjson::error_message(error);
        if (!message.empty())
            message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
        return message;
    }
    }
}

[[noreturn]] void refuse_document(const fs::path& file, const std::string& text,
                                  simdjson::error_code error) {
    if (error == simdjson::UTF8_ERROR) {
        const auto at = invalid_utf8_at(text);
        throw Error(
            file.string() + ": not valid UTF-8" +
            (at ? " at " + line_and_column(text, *at) + " (byte " + std::to_string(*at) + ")"
                : std::string()));
    }
    // Emptiness, depth and size belong to the document as a whole.
    const bool placed =
        error != simdjson::EMPTY && error != simdjson::DEPTH_ERROR && error != simdjson::CAPACITY;
    const std::string place = placed ? syntax_error_place(text) : std::string();
    throw Error(file.string() + ": not valid JSON" + (place.empty() ? "" : " " + place) + ": " +
                reader_message(error));
}

class EntryReader {
  public:
    EntryReader(const fs::path& file, std::size_t position, dom::element entry)
        : file_(file), position_(position), entry_(entry) {}

    Game read() {
        if (!entry_.is_object())
            fail("is " + a_or_an(entry_.type()) + ", not an object");
        std::optional<std::string_view> unknown;
        // Where a key repeats, the last occurrence counts.
        for (const auto [key, value] : dom::object(entry_)) {
            if (auto* slot = slot_of(key))
                *slot = value;
            else if (!unknown)
                unknown = key;
        }
        if (unknown)
            fail("unknown key " + quoted(*unknown));
        return Game{
            text("id", id_), text("name", name_), text("blurb", blurb_), text("module", module_),
            args(),          inspired_by()};
    }

  private:
    std::optional<dom::element>* slot_of(std::string_view key) {
        if (key == "id")
            return &id_;
        if (key == "name")
            return &name_;
        if (key == "blurb")
            return &blurb_;
        if (key == "module")
            return &module_;
        if (key == "args")
            return &args_;
        if (key == "inspired_by")
            return &inspired_by_;
        return nullptr;
    }

    [[noreturn]] void fail(const std::string& what) const {
        std::string where = file_.string() + ": game " + std::to_string(position_);
        if (id_ && id_->is_string())
            where += " (id " + quoted(std::string_view(*id_)) + ")";
        throw Error(where + ": " + what);
    }

    std::string text(const char* key, const std::optional<dom::element>& value) const {
        if (!value)
            fail(std::string("missing key \"") + key + "\"");
        if (!value->is_string())
            fail(std::string("\"") + key + "\" must be a string, not " + a_or_an(value->type()));
        return std::string(std::string_view(*value));
    }

    std::vector<std::string> args() const {
        if (!args_)
            return {};
        if (!args_->is_array())
            fail("\"args\" must be an array of strings, not " + a_or_an(args_->type()));
        std::vector<std::string> words;
        for (const dom::element word : dom::array(*args_)) {
            if (!word.is_string())
                fail("\"args\" item " + std::to_string(words.size() + 1) +
                     " must be a string, not " + a_or_an(word.type()));
            words.emplace_back(std::string_view(word));
        }
        return words;
    }

    std::optional<std::string> inspired_by() const {
        if (!inspired_by_ || inspired_by_->is_null())
            return std::nullopt;
        if (!inspired_by_->is_string())
            fail("\"inspired_by\" must be a string or null, not " + a_or_an(inspired_by_->type()));
        return std::string(std::string_view(*inspired_by_));
    }

    const fs::path& file_;
    std::size_t position_;
    dom::element entry_;
    std::optional<dom::element> id_, name_, blurb_, module_, args_, inspired_by_;
};

bool plain_component(const std::string& id) {
    return !id.empty() && id != "." && id != ".." && id.find('/') == std::string::npos &&
           id.find('\0') == std::string::npos;
}

std::string game_dir(const std::string& id) {
    return deployment::root().native() + "/games/" + id;
}

// Whether the directory `name`, relative to the descriptor `at`, holds at least one entry. One
// read of the directory answers, without a separate stat: this runs for every game of every
// listing and every window. `shown` gives the directory's path for messages.
template <typename Shown> bool has_entries(int at, const char* name, Shown shown) {
    const int fd = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // An id too long to name a file cannot be a game directory either.
        if (error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG)
            return false;
        // Tell a directory that cannot be reached from one that cannot be read.
        struct stat info {};
        if (::fstatat(at, name, &info, 0) != 0)
            throw Error("cannot examine " + shown() + ": " + std::strerror(errno));
        if (!S_ISDIR(info.st_mode))
            return false;
        throw Error("cannot list " + shown() + ": " + std::strerror(error));
    }
    alignas(dirent64) char buffer[4096];
    for (;;) {
        const ssize_t size = ::getdents64(fd, buffer, sizeof buffer);
        if (size <= 0) {
            const int error = errno;
            ::close(fd);
            if (size == 0)
                return false;
            throw Error("cannot list " + shown() + ": " + std::strerror(error));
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

} // namespace

fs::path root() {
    return deployment::root();
}

fs::path Game::path() const {
    return game_dir(id);
}

bool Game::installed() const {
    if (!plain_component(id))
        return false;
    const std::string dir = game_dir(id);
    return has_entries(AT_FDCWD, dir.c_str(), [&] { return dir; });
}

GamesDirectory::GamesDirectory()
    : prefix_(deployment::root().native() + "/games/"),
      // O_PATH: looking games up in it needs the same permission as looking them up by path.
      fd_(::open(prefix_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

GamesDirectory::~GamesDirectory() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool GamesDirectory::installed(const Game& game) const {
    // Without the directory, each game answers for itself, and reports why where it must.
    if (fd_ < 0)
        return game.installed();
    if (!plain_component(game.id))
        return false;
    return has_entries(fd_, game.id.c_str(), [&] { return prefix_ + game.id; });
}

Catalogue load(const std::optional<fs::path>& path) {
    const fs::path file = path ? *path : root() / "games.json";
    return parse(read_file(file), file);
}

Catalogue parse(const std::string& text, const fs::path& file) {
    // The reader would take a byte-order mark for the start of a value and call the document
    // malformed; name it instead.
    if (text.starts_with("\xEF\xBB\xBF"))
        throw Error(file.string() + ": begins with a byte-order mark, which JSON does not allow");
    dom::parser parser;
    dom::element document;
    if (const auto error = parser.parse(text).get(document))
        refuse_document(file, text, error);
    if (!document.is_object())
        throw Error(file.string() + ": the top level is " + a_or_an(document.type()) +
                    ", not an object");
    std::optional<dom::element> games;
    for (const auto [key, value] : dom::object(document))
        if (key == "games")
            games = value;
    if (!games)
        throw Error(file.string() + ": has no \"games\" key");
    if (!games->is_array())
        throw Error(file.string() + ": \"games\" is " + a_or_an(games->type()) + ", not an array");

    const dom::array entries(*games);
    Catalogue catalogue;
    catalogue.reserve(entries.size());
    for (const dom::element entry : entries)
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
