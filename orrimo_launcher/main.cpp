// SPDX-License-Identifier: MIT

#include "launcher.h"

int main() {
    return orrimo_launcher::entry();
}
