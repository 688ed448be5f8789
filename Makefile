# SPDX-License-Identifier: MIT
#
# Front door: every target works from a fresh clone on Debian 13, 12 and unstable. Package
# names are those every one of these releases has: no versioned names.
BUILD ?= build
PREFIX ?= /usr/local
PACKAGES := build-essential dpkg-dev file cmake ninja-build pkg-config git qt6-base-dev python3-dev \
	python3-pyqt6 libsimdjson-dev xauth xvfb
# The games' icons on the tiles, drawn with Qt's SVG module.
PACKAGES += qt6-svg-dev
# The games' translations: Qt's lrelease compiles them, pylupdate6 extracts their texts afresh
# (packaging/translations.py, and the test that every text is translated), and the German and
# French locales the games are tested in.
PACKAGES += qt6-l10n-tools pyqt6-dev-tools locales-all
# The memory-check tests. (The sanitizer build uses the C++ compiler above.)
PACKAGES += valgrind
# Packages: icon rendering, desktop entry and AppStream validators, lintian, and GLib's Python
# bindings for launching desktop actions in the tests.
PACKAGES += librsvg2-bin desktop-file-utils appstream lintian python3-gi gir1.2-glib-2.0
# The Debian package build (debian/, with dpkg-buildpackage).
PACKAGES += debhelper dh-python
# Wayland: the platform plugin and a headless compositor for the tests.
PACKAGES += qt6-wayland weston
# The tests on a real desktop: an X server with a window manager, and a screen reader's view
# through AT-SPI.
PACKAGES += openbox xdotool x11-utils at-spi2-core python3-pyatspi dbus
# Run mode without /proc is tested in a mount namespace of its own; unstable's smallest system
# has no mount(8).
PACKAGES += mount
# Only `make bench` needs these.
BENCH_PACKAGES := valgrind
# Only `make fuzz` needs these: libFuzzer comes with clang, whichever version the release has.
FUZZ_PACKAGES := clang libclang-rt-dev
BENCH_BUILD ?= build-release
BENCH_ARGS ?=
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all build deps bench-deps configure run test check bench bench-build games install \
	package clean test-sanitize fuzz fuzz-deps test-release print-deps

all: build

# Qt's SVG icon engine, which shows the games' window icons, is a package of its own from
# Debian 13 on; before, it came with libqt6svg6. Installed where the release has it.
SVG_ICON_ENGINE := $(wildcard /usr/lib/*/qt6/plugins/iconengines/libqsvgicon.so)
OPTIONAL_PACKAGES := $(if $(SVG_ICON_ENGINE),,qt6-svg-plugins)
# Qt's own texts (its buttons, its key names) in other languages, for the games: Debian 12 calls
# the package qt6-translations-l10n, later releases qttranslations6-l10n. Whichever the release has.
QT_TRANSLATIONS := $(wildcard /usr/share/qt6/translations/qtbase_de.qm)
OPTIONAL_PACKAGES += $(if $(QT_TRANSLATIONS),,qttranslations6-l10n qt6-translations-l10n)

# Installs only what is missing; quick when nothing is.
deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing$(OPTIONAL_PACKAGES)" ]; then \
	  $(SUDO) apt-get update -qq && \
	  for p in $(OPTIONAL_PACKAGES); do \
	    apt-cache show $$p >/dev/null 2>&1 && missing="$$missing $$p"; \
	  done; \
	  if [ -n "$$missing" ]; then \
	    echo "installing:$$missing"; \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	  fi; \
	fi

# The packages `make deps` installs, on one line.
print-deps:
	@echo $(PACKAGES)

# Warnings become errors where ORRIMO_WERROR=ON is set (CI sets it). The games' interpreter is
# the build's own default (cmake/requirements.cmake).
ORRIMO_WERROR ?= OFF
CMAKE_FLAGS := -G Ninja -DORRIMO_WERROR=$(ORRIMO_WERROR)

# $(call configure,DIR,FLAGS): configures DIR unless it was last configured with these very
# flags, so that a changed flag (ORRIMO_WERROR=ON on an existing build) is never ignored.
define configure
	@mkdir -p $(1); printf '%s\n' '$(2)' >$(1)/make-flags.new; \
	if [ -f $(1)/build.ninja ] && cmp -s $(1)/make-flags.new $(1)/make-flags; then \
	  rm -f $(1)/make-flags.new; \
	else \
	  echo "cmake -S . -B $(1) $(2)"; \
	  cmake -S . -B $(1) $(2) && mv -f $(1)/make-flags.new $(1)/make-flags; \
	fi
endef

configure:
	$(call configure,$(BUILD),$(CMAKE_FLAGS))

# Plain `make` builds only; `make run` and `make test` first install what is missing.
build: configure
	cmake --build $(BUILD)

run: deps games build
	$(BUILD)/orrimo-launcher

# Each test has its own time limit, far above its normal time (tests/CMakeLists.txt), so that a
# loaded machine never fails one; no --timeout here.
test: deps games build
	cd $(BUILD) && ctest --output-on-failure -j2

# The fast loop while changing the code: the in-process tests only.
check: build
	cd $(BUILD) && ctest -L unit --output-on-failure -j4

bench-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(BENCH_PACKAGES)"

# The benchmark helpers and anchors, compiled only (CI does this, so that they cannot rot).
bench-build:
	$(call configure,$(BENCH_BUILD),$(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DORRIMO_BENCH=ON)
	cmake --build $(BENCH_BUILD) -j2

# Timings, instruction counts and memory against anchors measured in the same run; see
# README.md. BENCH_ARGS=--quick for a smoke run. Never part of `make test`.
bench: deps bench-deps games bench-build
	$(BENCH_BUILD)/bench.sh $(BENCH_ARGS)

games:
	@if [ -f .gitmodules ]; then git submodule update --init --recursive; fi

# Installs what was built; the packages it needs are `make deps`'s business, not install's.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The .deb, its debug symbols and the relocatable .tar.gz, into $(BUILD)/, built by
# dpkg-buildpackage with debian/ in a copy of the checkout; see README.md.
package: deps games
	packaging/build_packages.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)

# `make test` on a clean system of another Debian release (RELEASE=trixie, sid, bookworm), made
# with mmdebstrap and kept under /var/cache/orrimo-ci; needs root. See tests/release/run.
RELEASE ?= trixie
RELEASE_PACKAGES := mmdebstrap
test-release:
	@$(MAKE) --no-print-directory deps PACKAGES="$(RELEASE_PACKAGES)"
	tests/release/run $(RELEASE) test

# ---- Hardening ----
# The whole suite on a build with AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_BUILD ?= build-sanitize

test-sanitize: deps games
	$(call configure,$(SANITIZE_BUILD),$(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DORRIMO_SANITIZE=ON)
	cmake --build $(SANITIZE_BUILD) -j2
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j2

# The manifest fuzzer for FUZZ_SECONDS, on one core at the lowest priority (fuzz/run.sh). New
# interesting inputs go to $(FUZZ_BUILD)/corpus; an input that crashes, leaks or fails a check
# lands in fuzz/regressions/, which the test suite replays: commit it with the fix. A timeout's
# input stays in $(FUZZ_BUILD)/artifacts.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_MAX_LEN ?= 65536

FUZZ_FLAGS = -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORRIMO_FUZZ=ON \
	-DBUILD_TESTING=OFF

fuzz-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(FUZZ_PACKAGES)"

fuzz: deps fuzz-deps
	$(call configure,$(FUZZ_BUILD),$(CMAKE_FLAGS) $(FUZZ_FLAGS))
	cmake --build $(FUZZ_BUILD) --target manifest_fuzzer
	fuzz/run.sh $(FUZZ_BUILD)/fuzz/manifest_fuzzer $(FUZZ_BUILD) -max_total_time=$(FUZZ_SECONDS) \
	  -max_len=$(FUZZ_MAX_LEN) -rss_limit_mb=2048 -dict=fuzz/manifest.dict -print_final_stats=1
