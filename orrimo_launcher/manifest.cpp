// SPDX-License-Identifier: MIT

#include "manifest.h"

#include "deployment.h"
#include "manifest_errors.h"
#include "printable.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <simdjson.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace orrimo_launcher::manifest {

namespace fs = std::filesystem;
namespace dom = simdjson::dom;

namespace {

// Beyond any catalogue (100,000 games take about 10 MB), and little enough to read: the
// document reader needs up to 13 times the text's size (a catalogue of `0,` has a number in
// every other byte), so that the largest catalogue is read in about 210 MiB.
constexpr std::size_t LARGEST_MANIFEST = std::size_t(16) << 20;

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

[[noreturn]] void cannot_read(const fs::path& path, const std::string& why) {
    throw Error("cannot read " + in_quotes(path.native()) + ": " + why);
}

// The whole file, with room behind it for the JSON reader's padding, so that it reads the text
// where it lies. Only a regular file, whose size is known before a byte is read: a pipe or a
// device could feed the reader without end. (simdjson's padded_string::load would wait for a
// FIFO's writer, and take /dev/zero for an empty file.)
std::string read_file(const fs::path& path) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer before it could be refused.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0)
        cannot_read(path, std::strerror(errno));
    if (S_ISDIR(info.st_mode))
        cannot_read(path, std::strerror(EISDIR));
    if (!S_ISREG(info.st_mode))
        cannot_read(path, "not a regular file");
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > LARGEST_MANIFEST)
        cannot_read(path, "the file is too large (" + std::to_string(size) +
                              " bytes; a catalogue may have at most 16 MiB)");
    std::string text;
    text.reserve(size + simdjson::SIMDJSON_PADDING);
    text.resize(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd.get(), text.data() + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            cannot_read(path, std::strerror(errno));
        if (n == 0)
            break; // it shrank meanwhile
        done += static_cast<std::size_t>(n);
    }
    text.resize(done);
    return text;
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
            fail("unknown key " + in_quotes(*unknown));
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
        std::string where = in_quotes(file_.native()) + ": game " + std::to_string(position_);
        if (id_ && id_->is_string())
            where += " (id " + in_quotes(std::string_view(*id_)) + ")";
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

// Nothing there to be a game directory: no error, only not installed. An id too long to name a
// file cannot be a game directory either.
bool nothing_there(int error) {
    return error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG;
}

[[noreturn]] void cannot(const char* what, const std::string& dir, int error) {
    throw Error(std::string("cannot ") + what + " " + in_quotes(dir) + ": " + std::strerror(error));
}

} // namespace

fs::path root() {
    return deployment::root();
}

fs::path Game::path() const {
    return root().native() + "/games/" + id;
}

// opendir and the first readdir answer; the directory is examined apart only when it cannot be
// opened, to tell why. Reading its records by hand (getdents64) would save opendir's fstat:
// about 2 µs of CPU a game, 20 ms on a listing of 10,000 games, which nobody notices.
bool Game::installed() const {
    if (!plain_component(id))
        return false;
    const std::string dir = path().native();
    DIR* const entries = ::opendir(dir.c_str());
    if (!entries) {
        const int error = errno;
        if (nothing_there(error))
            return false;
        struct stat info {};
        if (::stat(dir.c_str(), &info) != 0)
            cannot("examine", dir, errno);
        if (!S_ISDIR(info.st_mode))
            return false;
        cannot("list", dir, error);
    }
    errno = 0;
    const dirent* entry = nullptr;
    while ((entry = ::readdir(entries)) &&
           (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)) {
    }
    const int error = errno;
    ::closedir(entries);
    if (!entry && error != 0)
        cannot("list", dir, error);
    return entry != nullptr;
}

Catalogue load(const std::optional<fs::path>& path) {
    const fs::path file = path ? *path : root() / "games.json";
    return parse(read_file(file), file);
}

Catalogue parse(const std::string& text, const fs::path& file) {
    const std::string name = in_quotes(file.native());
    // The reader would take a byte-order mark for the start of a value and call the document
    // malformed; name it instead.
    if (text.starts_with("\xEF\xBB\xBF"))
        throw Error(name + ": begins with a byte-order mark, which JSON does not allow");
    dom::parser parser;
    dom::element document;
    if (const auto error = parser.parse(text).get(document))
        throw Error(name + ": " + refusal(text, error));
    if (!document.is_object())
        throw Error(name + ": the top level is " + a_or_an(document.type()) + ", not an object");
    std::optional<dom::element> games;
    for (const auto [key, value] : dom::object(document))
        if (key == "games")
            games = value;
    if (!games)
        throw Error(name + ": has no \"games\" key");
    if (!games->is_array())
        throw Error(name + ": \"games\" is " + a_or_an(games->type()) + ", not an array");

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
