# RIREZI — top-level wrapper around CMake.
#
#   make        configure and build everything in build/
#   make test   install missing build dependencies, build, run every test
#   make run    build and start the desktop calculator
#   make install  build, then install under PREFIX (default /usr/local),
#               staged under DESTDIR when it is set (resources/CMakeLists.txt)
#
# The Debian packages the build and the tests need are listed once, here.
# `make deps` installs the missing ones through apt-get (with sudo when not
# root) and does nothing when all of them are present.

PACKAGES := cmake make g++ pkg-config libgtest-dev libgmock-dev bison \
            qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxcb1-dev \
            fonts-dejavu-core desktop-file-utils appstream groff-base mandoc \
            clang clang-format libclang-rt-14-dev libbenchmark-dev dc hyperfine \
            xvfb openbox xdotool x11-utils weston qt6-wayland

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
PREFIX ?= /usr/local
DESTDIR ?=

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Quality gates (see README): sanitizer run, fuzzers, benchmarks.
FUZZ_SECONDS ?= 60
# Longest time one input may take; the slowest seeds (large expressions)
# take about 2 s under the sanitizers on a fast machine.
FUZZ_TIMEOUT ?= 30
# A small quarantine, and freed memory handed back: a long run of inputs
# that build large expressions otherwise grows the fuzzer's resident size
# without any leak. No allocation stacks are recorded (every node of a large
# expression is an allocation, and recording them took two thirds of the
# keys fuzzer's time); the faults are found all the same, and a finding is
# rerun with the default options to see where its memory came from.
FUZZ_ASAN_OPTIONS := quarantine_size_mb=32:allocator_release_to_os_interval_ms=1000:malloc_context_size=0
FUZZERS := parse_fuzzer text_fuzzer keys_fuzzer profile_fuzzer state_fuzzer
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

.PHONY: all build deps configure test run install clean check-sanitize fuzz fuzz-build bench

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:$$missing"; \
	  $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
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

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# The core library, the profile store, the windowless shell (the profile
# included) and their tests under ASan, LeakSanitizer and UBSan, in
# build-asan/. No suppressions.
check-sanitize: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DRIREZI_GUI=OFF \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# libFuzzer targets (clang) in build-fuzz/; only the fuzz targets are
# built, without the window framework (none of them needs Qt). Each first
# runs the inputs of fuzz/regressions/<name> once, whole (faults found
# before, some of them long and slow to run, so they are not mutated), then
# FUZZ_SECONDS on a working copy of its seed corpus in fuzz/corpus/<name>.
# The regression inputs run with expressions of every size the limits
# allow; the mutated key sessions end at a smaller size (keys_fuzzer.cpp).
fuzz-build: deps
	@CXX=clang++ CC=clang cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DRIREZI_FUZZ=ON -DRIREZI_GUI=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target $(FUZZERS)

fuzz: fuzz-build
	@for f in $(FUZZERS); do \
	  if [ -d fuzz/regressions/$$f ]; then \
	    echo "== $$f on its regression inputs" && \
	    ASAN_OPTIONS=$(FUZZ_ASAN_OPTIONS) RIREZI_FUZZ_FULL_SIZE=1 \
	    build-fuzz/fuzz/$$f -runs=0 -timeout=$(FUZZ_TIMEOUT) -rss_limit_mb=3072 \
	      fuzz/regressions/$$f || exit 1; \
	  fi; \
	  mkdir -p build-fuzz/corpus/$$f && \
	  echo "== $$f for $(FUZZ_SECONDS) s" && \
	  ASAN_OPTIONS=$(FUZZ_ASAN_OPTIONS) \
	  build-fuzz/fuzz/$$f -max_total_time=$(FUZZ_SECONDS) -timeout=$(FUZZ_TIMEOUT) -rss_limit_mb=3072 \
	    -print_final_stats=1 build-fuzz/corpus/$$f fuzz/corpus/$$f || exit 1; \
	done

# Google Benchmark figures, never run as tests.
bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DRIREZI_GUI=OFF -DRIREZI_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*_bench; do $$b; done
	@$(MAKE) --no-print-directory build
	@bench/compare-dc.sh

clean:
	rm -rf $(BUILD_DIR) build-asan build-fuzz build-bench
