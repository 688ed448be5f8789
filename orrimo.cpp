// SPDX-License-Identifier: MIT
//
// The entry of both executables, the development tree's and the self-contained build's: which
// of them this is comes from the deployment each links (see orrimo_launcher/deployment.h).

#include "orrimo_launcher/launcher.h"

// Passes the command line on unchanged; the launcher's result becomes the exit status.
int main(int argc, char** argv) {
    return orrimo_launcher::entry(argc, argv);
}
