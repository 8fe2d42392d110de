# Frimo — build, test, run. Every Debian package the build needs is installed here.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo

# Debian 12 packages the build, the tests and the program need.
PACKAGES := build-essential cmake ninja-build pkg-config \
            qt6-base-dev libqt6sql6-sqlite libgl-dev \
            libcurl4-openssl-dev libgtest-dev libgmock-dev libbenchmark-dev \
            sqlite3 libsqlite3-dev xdg-utils python3-pyftpdlib \
            qt6-translations-l10n clang libclang-rt-14-dev fonts-liberation2 ccache

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build test bench run clean fuzz look-deps look check-sanitize

# What `make look` needs to show the program under a real window manager on a virtual display
# (not part of the build or of `make test`).
LOOK_PACKAGES := xvfb openbox x11-apps imagemagick xdotool x11-utils
LOOK_DIR ?= look

# The fuzzing build: clang with libFuzzer, its own folder; each harness runs FUZZ_SECONDS.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60

all: build

# Installs only what is missing; apt-get update runs once, and only when something is missing.
deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi

# Installs what is missing of LOOK_PACKAGES, as deps does for PACKAGES.
look-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(LOOK_PACKAGES)"

# Starts the program on a virtual display with openbox at 1280x800 and 1024x768, opens the start
# window and every line's window and leaves screenshots in LOOK_DIR (what a user sees, frames
# and title bars included).
look: look-deps build
	tools/look/look-run $(BUILD_DIR) $(LOOK_DIR)

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE); \
	fi

build: configure
	cmake --build $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$$(nproc)
	@# Asked when the recipe runs: on a fresh machine deps has only just installed clang.
	@if command -v clang++ >/dev/null 2>&1; then $(MAKE) --no-print-directory fuzz; \
	 else echo "clang++ missing: the fuzzers are skipped"; fi

# Runs every harness of tests/fuzz at once, each for FUZZ_SECONDS, from its seed corpus
# (read only; new inputs go to a scratch folder). A crash fails the target and leaves its
# input in $(FUZZ_DIR)/findings/<harness>/.
fuzz: deps
	@if [ ! -f $(FUZZ_DIR)/build.ninja ]; then \
	  CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFRIMO_FUZZ=ON; \
	fi
	cmake --build $(FUZZ_DIR) --target frimo_fuzzers
	@QT_QPA_PLATFORM=offscreen tools/fuzz/run-fuzzers $(FUZZ_DIR) tests/fuzz/corpus $(FUZZ_SECONDS)

# The checked build: the whole suite built in its own folder with AddressSanitizer,
# UndefinedBehaviorSanitizer and the asserts of Qt and of the C++ library (a Debug build at -O1),
# then run; any failed test or sanitizer report fails the target.
SANITIZE_DIR ?= build-sanitize
SANITIZE_JOBS ?= $(shell nproc)
check-sanitize: deps
	@if [ ! -f $(SANITIZE_DIR)/build.ninja ]; then \
	  cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFRIMO_SANITIZE=ON \
	    "-DCMAKE_C_FLAGS_DEBUG=-g -O1" "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DFRIMO_TEST_TIMEOUT=1200; \
	fi
	cmake --build $(SANITIZE_DIR) -j$(SANITIZE_JOBS)
	tools/sanitize/run-checked $(SANITIZE_DIR) $(SANITIZE_JOBS)

# The benchmarks open windows: on the offscreen platform unless the caller chose one, so they
# run without a display. The table of every line's search on every catalogue comes last.
bench: build
	cmake --build $(BUILD_DIR) --target velgo_catalogue_x10 velgo_catalogue_x100
	@export QT_QPA_PLATFORM="$${QT_QPA_PLATFORM:-offscreen}"; \
	for b in $(BUILD_DIR)/bench/bench_*; do \
	  case "$$b" in */bench_search_table) continue ;; esac; \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; \
	done; \
	"$(BUILD_DIR)/bench/bench_search_table"

run: build
	$(BUILD_DIR)/bin/Frimo

clean:
	rm -rf $(BUILD_DIR)
