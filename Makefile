# The two commands of the Quick start, and the targets behind them.
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)

# ccache, when the machine has it, shares compiled objects between build
# folders and clones; paths below the project count as relative.
CCACHE := $(shell command -v ccache 2>/dev/null)
LAUNCHER := $(if $(CCACHE),-DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE))
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: all setup build demo test test-sanitize bench clean

all: build

setup:
	@./scripts/setup.sh

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(LAUNCHER)

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

demo: build
	$(BUILD)/bin/cadhost --script examples/demo.scr
	@mkdir -p $(BUILD)/demo
	$(BUILD)/bin/cadhost --no-plugin --script examples/drawing.scr \
	  --save $(BUILD)/demo/drawing.dxf --render $(BUILD)/demo/drawing.png
	$(BUILD)/bin/cadhost --script examples/aproksymacja.scr \
	  --save $(BUILD)/demo/aproksymacja.dxf --render $(BUILD)/demo/aproksymacja.png
	$(BUILD)/bin/cadhost --script examples/powierzchnia.scr \
	  --save $(BUILD)/demo/powierzchnia.dxf --render $(BUILD)/demo/powierzchnia.png

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The same tests with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: setup
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLOTVIK_SANITIZE=ON $(LAUNCHER)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

# Benchmarks run on demand; each prints its figures with a baseline.
bench: build
	@for b in $(BUILD)/bin/bench_*; do [ -x "$$b" ] && echo "== $$b" && "$$b"; done; true

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
