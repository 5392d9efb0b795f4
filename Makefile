# The two commands of the README: `make run` and `make test`. Both install what is missing first.
# `make sanitize`, `make fuzz` and `make tsan` check the libraries under the sanitizers.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

# The address and undefined-behaviour sanitizer build: core and MIDI libraries, the tool and their
# tests (the window's tests only in the main build). Built with clang when it is there, which
# also gives it the fuzz targets.
SAN_DIR ?= build-san
SAN_TARGETS ?= quorvel-core-tests quorvel-midi-tests quorvel-tool quorvel-chords
SAN_FLAGS = -DQUORVEL_SANITIZE=address,undefined -DQUORVEL_BUILD_UI=OFF -DQUORVEL_BUILD_BENCH=OFF \
            -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
FUZZ_SECONDS ?= 60
TSAN_DIR ?= build-tsan

.PHONY: all deps configure build run test bench install package clean sanitize fuzz tsan

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -x $(BUILD_DIR)/quorvel ]; then $(BUILD_DIR)/quorvel $(ARGS); else $(BUILD_DIR)/quorvel-tool --help; fi

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@scripts/run-benchmarks $(BUILD_DIR)

# Installs into $(PREFIX) (DESTDIR is honoured): the program folder lib/quorvel/, the links in bin/,
# the launcher, file type, icons, metainfo, manual pages and completion under share/.
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package quorvel_<version>_<arch>.deb in $(BUILD_DIR).
package: build
	cd $(BUILD_DIR) && cpack -G DEB
$(SAN_DIR)/build.ninja:
	@if command -v clang++ >/dev/null 2>&1; then \
	  CXX=clang++ cmake -S . -B $(SAN_DIR) -G Ninja $(SAN_FLAGS) -DQUORVEL_BUILD_FUZZ=ON; \
	else \
	  cmake -S . -B $(SAN_DIR) -G Ninja $(SAN_FLAGS); \
	fi

sanitize: deps $(SAN_DIR)/build.ninja
	cmake --build $(SAN_DIR) -j $(JOBS) --target $(SAN_TARGETS)
	cd $(SAN_DIR) && UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --output-on-failure -j $(JOBS) -E '^install\.'

# Every fuzz target for FUZZ_SECONDS seconds; fails on any crash, leak, timeout or out-of-memory.
fuzz: deps $(SAN_DIR)/build.ninja
	cmake --build $(SAN_DIR) -j $(JOBS) --target fuzz-table-binary fuzz-table-xml fuzz-chord-file \
	  fuzz-settings fuzz-language fuzz-chord-source fuzz-chord-name fuzz-song
	scripts/run-fuzz $(SAN_DIR) $(FUZZ_SECONDS)

# The MIDI tests under the thread sanitizer. FluidSynth's OpenMP runtime synchronises in ways the
# sanitizer cannot see, so reports from inside libgomp are suppressed.
tsan: deps
	cmake -S . -B $(TSAN_DIR) -G Ninja -DQUORVEL_SANITIZE=thread -DQUORVEL_BUILD_UI=OFF -DQUORVEL_BUILD_BENCH=OFF
	cmake --build $(TSAN_DIR) -j $(JOBS) --target quorvel-midi-tests
	TSAN_OPTIONS="suppressions=$(CURDIR)/tests/tsan.supp halt_on_error=1 second_deadlock_stack=1" \
	  $(TSAN_DIR)/tests/quorvel-midi-tests

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR) $(TSAN_DIR)
