// SPDX-License-Identifier: MIT

#include "orrimo_launcher/launcher.h"

// Passes the command line on unchanged; the launcher's result becomes the exit status.
int main(int argc, char** argv) {
    return orrimo_launcher::entry(argc, argv);
}
