# Front door: every target works from a fresh clone on Debian 12.
BUILD ?= build
PREFIX ?= /usr/local
PYTHON := /usr/bin/python3
PACKAGES := build-essential cmake ninja-build pkg-config git qt6-base-dev python3-dev \
	python3-pyqt6 nlohmann-json3-dev xauth xvfb \
	librsvg2-bin desktop-file-utils appstream lintian python3-gi gir1.2-glib-2.0
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all build deps configure run test games install package clean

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

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DPython3_EXECUTABLE=$(PYTHON)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD)

run: games build
	$(BUILD)/orrimo-launcher

test: games build
	cd $(BUILD) && ctest --output-on-failure --timeout 300 -j2

games:
	@if [ -f .gitmodules ]; then git submodule update --init --recursive; fi

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The .deb and the relocatable .tar.gz, from the install rules, into $(BUILD)/.
package: games build
	cd $(BUILD) && cpack

clean:
	rm -rf $(BUILD)
