# The two commands of the Quick start, and the targets behind them.
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 600
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)

# ccache, when the machine has it, shares compiled objects between build
# folders and clones; paths below the project count as relative.
CCACHE := $(shell command -v ccache 2>/dev/null)
LAUNCHER := $(if $(CCACHE),-DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE))
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: all help setup build demo gui test test-sanitize fuzz bench clean

all: build

# The targets, each with what it does.
help:
	@echo "make setup          install the Debian packages the build needs (scripts/setup.sh)"
	@echo "make build          configure and build everything in $(BUILD)/ (the default target)"
	@echo "make demo           build, run the demo scripts, save their drawings in $(BUILD)/demo/"
	@echo "make gui            build, run the demo, open the window on its graphs drawing (needs DISPLAY)"
	@echo "make test           build, run every test through CTest, then each test program as one"
	@echo "                    process with its tests shuffled (scripts/shuffled-tests.sh)"
	@echo "make test-sanitize  the tests built with AddressSanitizer and UBSan ($(SAN_BUILD)/)"
	@echo "make bench          the benchmarks, each with its figures and baseline"
	@echo "make fuzz           every reader under libFuzzer, FUZZ_SECONDS each (now $(FUZZ_SECONDS))"
	@echo "make clean          remove $(BUILD)/, $(SAN_BUILD)/ and $(FUZZ_BUILD)/"
	@echo "Variables: JOBS (parallel jobs, now $(JOBS)), BUILD_TYPE (now $(BUILD_TYPE)), BUILD"

setup:
	@./scripts/setup.sh

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(LAUNCHER)

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

demo: build
	$(BUILD)/bin/cadhost --strict --script examples/demo.scr
	@mkdir -p $(BUILD)/demo
	$(BUILD)/bin/cadhost --strict --no-plugin --script examples/drawing.scr \
	  --save $(BUILD)/demo/drawing.dxf --render $(BUILD)/demo/drawing.png
	$(BUILD)/bin/cadhost --strict --script examples/aproksymacja.scr \
	  --save $(BUILD)/demo/aproksymacja.dxf --render $(BUILD)/demo/aproksymacja.png
	$(BUILD)/bin/cadhost --strict --script examples/powierzchnia.scr \
	  --save $(BUILD)/demo/powierzchnia.dxf --render $(BUILD)/demo/powierzchnia.png
	$(BUILD)/bin/cadhost --strict --script examples/graphs.scr \
	  --save $(BUILD)/demo/graphs.dxf --render $(BUILD)/demo/graphs.png
	$(BUILD)/bin/cadhost --strict --script examples/oznacz.scr \
	  --save $(BUILD)/demo/oznacz.dxf --render $(BUILD)/demo/oznacz.png
	for guide in first-graph readable-graph yearly-counts; do \
	  $(BUILD)/bin/cadhost --strict --script examples/$$guide.scr \
	    --save $(BUILD)/demo/$$guide.dxf --render $(BUILD)/demo/$$guide.png || exit 1; \
	done

# The window on the demo's drawing of graphs.
gui: demo
	$(BUILD)/bin/cadhost --gui --open $(BUILD)/demo/graphs.dxf

# Every test in a process of its own, then each test program once more as
# one process with its tests shuffled, which finds tests that depend on
# the ones before them.
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	./scripts/shuffled-tests.sh $(BUILD) $(JOBS)

# The same tests with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: setup
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLOTVIK_SANITIZE=ON $(LAUNCHER)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

# Every reader under libFuzzer (clang from Debian), one target after the
# other for FUZZ_SECONDS each, at the lowest priority. New inputs collect in
# $(FUZZ_BUILD)/corpus, faults in $(FUZZ_BUILD)/findings, logs in
# $(FUZZ_BUILD)/logs; an input that found a fault belongs in
# tests/fuzz/corpus/<target>/ once it is mended.
fuzz: setup
	@command -v clang++ >/dev/null && [ -n "$$(ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null)" ] || \
	  (export DEBIAN_FRONTEND=noninteractive; apt-get update -qq && apt-get install -y -qq --no-install-recommends clang libclang-rt-dev)
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DPLOTVIK_FUZZ=ON -DPLOTVIK_WERROR=OFF \
	  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
	  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined" $(LAUNCHER)
	cmake --build $(FUZZ_BUILD) --target fuzz_targets -j $(JOBS)
	./scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Benchmarks run on demand; each prints its figures with a baseline.
bench: build
	@for b in $(BUILD)/bin/bench_*; do [ -x "$$b" ] && echo "== $$b" && "$$b"; done; true
	@echo "== bench/dialog/GraphDialogBench.py" && python3 bench/dialog/GraphDialogBench.py $(BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
