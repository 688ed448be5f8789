# SPDX-License-Identifier: MIT
#
# Front door: every target works from a fresh clone on Debian 12.
BUILD ?= build
PREFIX ?= /usr/local
PYTHON := /usr/bin/python3
PACKAGES := build-essential dpkg-dev file cmake ninja-build pkg-config git qt6-base-dev python3-dev \
	python3-pyqt6 libsimdjson-dev xauth xvfb
# The games' icons on the tiles, drawn with Qt's SVG module.
PACKAGES += qt6-svg-dev
# Hardening: the fuzzer's compiler and runtime, and valgrind for the memory-check tests.
PACKAGES += clang-14 libclang-rt-14-dev valgrind
# Packages: icon rendering, desktop entry and AppStream validators, lintian, and GLib's Python
# bindings for launching desktop actions in the tests.
PACKAGES += librsvg2-bin desktop-file-utils appstream lintian python3-gi gir1.2-glib-2.0
# The Debian package build (debian/, with dpkg-buildpackage).
PACKAGES += debhelper
# The window's tests on a real desktop: an X server with a window manager, and a screen
# reader's view through AT-SPI.
PACKAGES += openbox xdotool x11-utils at-spi2-core python3-pyatspi dbus
# Only `make bench` needs these.
BENCH_PACKAGES := valgrind
BENCH_BUILD ?= build-release
BENCH_ARGS ?=
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all build deps bench-deps configure run test bench games install package clean \
	test-sanitize fuzz

all: build

# Installs only what is missing; quick when nothing is.
deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

# Warnings become errors where ORRIMO_WERROR=ON is set (CI sets it).
ORRIMO_WERROR ?= OFF
CMAKE_FLAGS := -G Ninja -DPython3_EXECUTABLE=$(PYTHON) -DORRIMO_WERROR=$(ORRIMO_WERROR)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: $(BUILD)/build.ninja

# Plain `make` builds only; `make run` and `make test` first install what is missing.
build: configure
	cmake --build $(BUILD)

run: deps games build
	$(BUILD)/orrimo-launcher

test: deps games build
	cd $(BUILD) && ctest --output-on-failure --timeout 300 -j2

bench-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(BENCH_PACKAGES)"

# Timings, instruction counts and memory against anchors measured in the same run; see
# README.md. BENCH_ARGS=--quick for a smoke run. Never part of `make test`.
bench: deps bench-deps games
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_FLAGS) \
	  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DORRIMO_BENCH=ON
	cmake --build $(BENCH_BUILD) -j2
	$(PYTHON) bench/bench.py $(BENCH_BUILD) $(BENCH_ARGS)

games:
	@if [ -f .gitmodules ]; then git submodule update --init --recursive; fi

install: deps build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The .deb, its debug symbols and the relocatable .tar.gz, into $(BUILD)/, built by
# dpkg-buildpackage with debian/ in a copy of the checkout; see README.md.
package: deps games
	packaging/build_packages.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)

# ---- Hardening ----
# The whole suite on a build with AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_BUILD ?= build-sanitize

$(SANITIZE_BUILD)/build.ninja:
	cmake -S . -B $(SANITIZE_BUILD) $(CMAKE_FLAGS) \
	  -DCMAKE_BUILD_TYPE=Debug -DORRIMO_SANITIZE=ON

test-sanitize: deps games $(SANITIZE_BUILD)/build.ninja
	cmake --build $(SANITIZE_BUILD) -j2
	cd $(SANITIZE_BUILD) && ctest --output-on-failure --timeout 600 -j2

# The manifest fuzzer for FUZZ_SECONDS, on one core at the lowest priority. New interesting
# inputs go to $(FUZZ_BUILD)/corpus; an input that fails lands in fuzz/regressions/, which the
# test suite replays: commit it with the fix.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_MAX_LEN ?= 65536

$(FUZZ_BUILD)/build.ninja:
	cmake -S . -B $(FUZZ_BUILD) $(CMAKE_FLAGS) \
	  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORRIMO_FUZZ=ON \
	  -DBUILD_TESTING=OFF

fuzz: deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) --target manifest_fuzzer
	mkdir -p $(FUZZ_BUILD)/corpus
	nice -n 19 $(FUZZ_BUILD)/fuzz/manifest_fuzzer -max_total_time=$(FUZZ_SECONDS) \
	  -max_len=$(FUZZ_MAX_LEN) -timeout=10 -rss_limit_mb=2048 -dict=fuzz/manifest.dict \
	  -artifact_prefix=fuzz/regressions/ -print_final_stats=1 \
	  $(FUZZ_BUILD)/corpus fuzz/seeds fuzz/regressions
