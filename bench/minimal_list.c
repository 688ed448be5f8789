// SPDX-License-Identifier: MIT

/* The fair anchor of the listing: the least a correct listing does. It reads the catalogue in
   one read, opens each game's directory relative to one descriptor of games/ and reads it until
   it finds an entry (a game is installed when games/<id> is a directory with at least one
   entry), and writes the whole listing at once.

   Its reading of the catalogue is crude: it takes the string after each "id" key and the string
   after the "name" key that follows, unescaped, which holds for the catalogues the benchmarks
   generate and for nothing else.

   usage: minimal_list DATA_DIR   (the directory holding games.json and games/) */

#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static void fail(const char* what) {
    fprintf(stderr, "minimal_list: %s: %s\n", what, strerror(errno));
    exit(1);
}

static int installed(int games, const char* id) {
    const int fd = openat(games, id, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char buffer[4096] __attribute__((aligned(8)));
    int found = 0;
    for (;;) {
        const long size = getdents64(fd, buffer, sizeof buffer);
        if (size <= 0)
            break;
        for (long at = 0; at < size && !found;) {
            const struct dirent64* entry = (const struct dirent64*)(buffer + at);
            found = strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0;
            at += entry->d_reclen;
        }
        if (found)
            break;
    }
    close(fd);
    return found;
}

/* The string value after `key` at or beyond *at, NUL-terminated in place; NULL when none. */
static char* value_of(char** at, const char* key) {
    char* found = strstr(*at, key);
    if (!found)
        return NULL;
    char* start = strchr(found + strlen(key), '"');
    if (!start)
        return NULL;
    char* end = strchr(start + 1, '"');
    if (!end)
        return NULL;
    *end = '\0';
    *at = end + 1;
    return start + 1;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: minimal_list DATA_DIR\n");
        return 2;
    }
    const int data = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (data < 0)
        fail(argv[1]);
    const int file = openat(data, "games.json", O_RDONLY | O_CLOEXEC);
    struct stat info;
    if (file < 0 || fstat(file, &info) != 0)
        fail("games.json");
    char* text = malloc((size_t)info.st_size + 1);
    if (!text || read(file, text, (size_t)info.st_size) != info.st_size)
        fail("games.json");
    text[info.st_size] = '\0';
    close(file);
    const int games = openat(data, "games", O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    /* Each line is at most as long as the id and the name with the words around them. */
    char* out = malloc((size_t)info.st_size + 64);
    size_t size = 0;
    char* at = text;
    for (char* id; (id = value_of(&at, "\"id\""));) {
        const char* name = value_of(&at, "\"name\"");
        if (!name)
            break;
        const char* state = games >= 0 && installed(games, id) ? "\tok\t" : "\tmissing\t";
        size += (size_t)sprintf(out + size, "%s%s%s\n", id, state, name);
    }
    for (size_t done = 0; done < size;) {
        const ssize_t n = write(STDOUT_FILENO, out + done, size - done);
        if (n < 0)
            fail("cannot write the listing");
        done += (size_t)n;
    }
    return 0;
}
