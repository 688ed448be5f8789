# Front door: every target works from a fresh clone on Debian 12.
BUILD ?= build
PREFIX ?= /usr/local
PYTHON := /usr/bin/python3
PACKAGES := build-essential cmake ninja-build pkg-config git qt6-base-dev python3-dev \
	python3-pyqt6 nlohmann-json3-dev xauth xvfb
# Only `make bench` needs these.
BENCH_PACKAGES := hyperfine
BENCH_BUILD ?= build-release
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all build deps bench-deps configure run test bench games install clean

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

bench-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(BENCH_PACKAGES)"

# Timings and memory against baselines measured in the same run; see README.md. Never part of
# `make test`.
bench: deps bench-deps games
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DPython3_EXECUTABLE=$(PYTHON) \
	  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DORRIMO_BENCH=ON
	cmake --build $(BENCH_BUILD) -j2
	$(PYTHON) bench/bench.py $(BENCH_BUILD)

games:
	@if [ -f .gitmodules ]; then git submodule update --init --recursive; fi

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD)
