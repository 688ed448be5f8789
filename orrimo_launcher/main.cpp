// SPDX-License-Identifier: MIT

#include "launcher.h"

// Forwards the untouched process arguments; what entry() returns becomes the exit status.
int main(int argc, char** argv) {
    return orrimo_launcher::entry(argc, argv);
}
