# SPDX-License-Identifier: MIT
import sys

from glowgrid.app import main

sys.exit(main(sys.argv))
