# PAGINO: make demo builds and lists the examples; make test builds and runs every test.
BUILD ?= build
SANBUILD ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

FUZZBUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = run param_file switches exclusion pdf

PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all build demo test test-sanitize test-valgrind bench fuzz fuzz-smoke install package pdf clean

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

demo: build
	cd examples && TZ=$${TZ:-UTC} ../$(BUILD)/pagino -O -KC '*.c' '*.asm' '*.bas' '*.cob' '*.prg' '*.pas'
	@ls examples/*.PRN

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize:
	cmake -S . -B $(SANBUILD) -DCMAKE_BUILD_TYPE=Debug -DPAGINO_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SANBUILD) -j $(JOBS)
	cd $(SANBUILD) && PAGINO_TEST_TIME_FACTOR=8 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Every test under memcheck, the programs the end-to-end tests start included.
test-valgrind: build
	bash tests/valgrind.sh $(BUILD)

bench: build
	bash bench/run.sh $(BUILD)/pagino

fuzz:
	cmake -S . -B $(FUZZBUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DPAGINO_FUZZ=ON -DPAGINO_TESTS=OFF
	cmake --build $(FUZZBUILD) -j $(JOBS)

# Each target for FUZZ_SECONDS on a scratch copy of its seed corpus, all at once.
fuzz-smoke: fuzz
	bash fuzz/smoke.sh $(FUZZBUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# The bundled C example as a PDF, through pagino-pdf (built when cairo is found).
pdf: build
	@test -x $(BUILD)/pagino-pdf || { echo "pagino-pdf was not built: cairo missing (bash .ci/pdf-deps.sh)"; exit 1; }
	cd examples && TZ=$${TZ:-UTC} ../$(BUILD)/pagino -O -KCE hello.c && ../$(BUILD)/pagino-pdf HELLO.PRN
	@ls examples/HELLO.pdf

install: build
	DESTDIR='$(DESTDIR)' cmake --install $(BUILD) --prefix '$(PREFIX)'

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(SANBUILD) $(FUZZBUILD) examples/*.PRN examples/*.pdf
