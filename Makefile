# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps configure build run test bench install package clean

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

clean:
	rm -rf $(BUILD_DIR)
