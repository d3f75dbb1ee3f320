# RIREZI — top-level wrapper around CMake.
#
#   make        configure and build everything in build/
#   make test   install missing build dependencies, build, run every test
#   make run    build and start the desktop calculator
#
# The Debian packages the build and the tests need are listed once, here.
# `make deps` installs the missing ones through apt-get (with sudo when not
# root) and does nothing when all of them are present.

PACKAGES := cmake make g++ pkg-config libgtest-dev libgmock-dev bison \
            qt6-base-dev qt6-base-dev-tools libqt6svg6-dev libgl-dev \
            fonts-dejavu-core

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all build deps configure test run clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:$$missing"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

configure:
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: deps
	@$(MAKE) --no-print-directory build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: deps
	@$(MAKE) --no-print-directory build
	@if [ -x $(BUILD_DIR)/rirezi ]; then cd $(BUILD_DIR) && ./rirezi; \
	 else echo "The desktop program is not built yet (build/rirezi is missing)."; exit 1; fi

clean:
	rm -rf $(BUILD_DIR)
