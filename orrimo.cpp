// SPDX-License-Identifier: MIT

#include "orrimo_launcher/launcher.h"

int main() {
    return orrimo_launcher::entry();
}
