SHELL := /bin/bash
# Two entry points for people: `make run` and `make test`. Each installs what is missing first.
BUILD      ?= build
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: all deps build run test test-asan soak fuzz bench format sounds clean install package

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Everything: the game, the tests and their tools, the benchmarks.
build: deps $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) -j $(JOBS)

# Each of these builds only what it runs.
run: deps $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) -j $(JOBS) --target tezmo
	./$(BUILD)/tezmo

test: deps $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) -j $(JOBS) --target tests
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTEZMO_SANITIZE=ON -DTEZMO_BENCH=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# The bot plays SOAK_RUNS whole runs in one process under the sanitizers (see tests/e2e/autoplay_soak.sh).
SOAK_RUNS ?= 200
soak: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTEZMO_SANITIZE=ON -DTEZMO_BENCH=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS) --target tezmo
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  TEZMO_SOAK_RUNS=$(SOAK_RUNS) bash tests/e2e/autoplay_soak.sh build-asan/tezmo

# libFuzzer targets, each for FUZZ_SECONDS seconds.
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTEZMO_FUZZ=ON -DTEZMO_TESTS=OFF -DTEZMO_BENCH=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@set -e -o pipefail; for f in build-fuzz/fuzz/fuzz_*; do \
	  echo "fuzz: $$f for $(FUZZ_SECONDS) s"; \
	  mkdir -p build-fuzz/corpus/$$(basename $$f); \
	  $$f -max_total_time=$(FUZZ_SECONDS) -timeout=5 build-fuzz/corpus/$$(basename $$f) \
	    tests/fuzz/seeds/$$(basename $$f | sed 's/^fuzz_//') 2>build-fuzz/$$(basename $$f).log \
	    || { tail -20 build-fuzz/$$(basename $$f).log; exit 1; }; \
	  grep -a 'Done' build-fuzz/$$(basename $$f).log | tail -1; \
	done

bench: deps $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@set -e; for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# Composes, renders and levels resources/Audio/*.ogg and prints their loudness table; the
# synthesiser, soundfont and encoders it needs are installed for this target only.
sounds:
	@scripts/install-deps sounds
	@python3 tools/gen_sounds.py

# `make install PREFIX=/opt/tezmo` (DESTDIR is honoured): the game, its resources, the desktop
# entry, icons, metainfo and manual page. Builds only what is installed.
PREFIX ?= /usr/local
install: deps $(BUILD)/CMakeCache.txt
	@cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX="$(PREFIX)" >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target tezmo_dist
	@cmake --install $(BUILD)

# The Debian package (build-package/tezmo_<version>_<arch>.deb), from a Release build of its own.
PACKAGE_BUILD ?= build-package
package: deps
	@cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DTEZMO_TESTS=OFF -DTEZMO_BENCH=OFF >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target tezmo_dist
	@cd $(PACKAGE_BUILD) && cpack -G DEB

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) build-asan build-fuzz $(PACKAGE_BUILD)
