# PAGINO: make demo builds and lists the examples; make test builds and runs every test.
# Only make test needs GoogleTest: it turns the tests on (PAGINO_TESTS), every
# other target builds them only where GoogleTest is found.  pagino-pdf needs
# cairo; CMAKE_FLAGS=-DPAGINO_PDF=OFF builds pagino alone.
BUILD ?= build
SANBUILD ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

FUZZBUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = run param_file switches exclusion pdf

PREFIX ?= /usr/local
DESTDIR ?=

# What is missing of the build's needs is installed first (as root on
# Debian; otherwise named): .ci/deps.sh.  DEPS=no skips it.
DEPS ?= yes
DEPS_FOR ?=
DEPS_ARGS = $(DEPS_FOR) $(if $(findstring PAGINO_PDF=OFF,$(CMAKE_FLAGS)),nopdf)
deps = $(if $(filter no,$(DEPS)),,bash .ci/deps.sh $(DEPS_ARGS))

.PHONY: all build demo test test-sanitize test-valgrind bench fuzz fuzz-smoke install package pdf clean

all: build

build:
	$(deps)
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(TEST_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

demo: build
	cd examples && TZ=$${TZ:-UTC} ../$(BUILD)/pagino -O -KC '*.c' '*.asm' '*.bas' '*.cob' '*.prg' '*.pas'
	@ls examples/*.PRN

test: TEST_FLAGS = -DPAGINO_TESTS=ON
test: DEPS_FOR = test
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: DEPS_FOR = test
test-sanitize:
	$(deps)
	cmake -S . -B $(SANBUILD) -DCMAKE_BUILD_TYPE=Debug -DPAGINO_SANITIZE=ON -DPAGINO_TESTS=ON $(CMAKE_FLAGS)
	cmake --build $(SANBUILD) -j $(JOBS)
	cd $(SANBUILD) && PAGINO_TEST_TIME_FACTOR=8 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Every test under memcheck, the programs the end-to-end tests start included.
test-valgrind: TEST_FLAGS = -DPAGINO_TESTS=ON
test-valgrind: DEPS_FOR = test
test-valgrind: build
	bash tests/valgrind.sh $(BUILD)

bench: build
	bash bench/run.sh $(BUILD)/pagino

fuzz:
	cmake -S . -B $(FUZZBUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DPAGINO_FUZZ=ON -DPAGINO_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(FUZZBUILD) -j $(JOBS)

# Each target for FUZZ_SECONDS on a scratch copy of its seed corpus, all at once.
fuzz-smoke: fuzz
	bash fuzz/smoke.sh $(FUZZBUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# The bundled C example as a PDF, through pagino-pdf.
pdf: build
	@test -x $(BUILD)/pagino-pdf || { echo "pagino-pdf was not built (PAGINO_PDF is OFF)"; exit 1; }
	cd examples && TZ=$${TZ:-UTC} ../$(BUILD)/pagino -O -KCE hello.c && ../$(BUILD)/pagino-pdf HELLO.PRN
	@ls examples/HELLO.pdf

install: build
	DESTDIR='$(DESTDIR)' cmake --install $(BUILD) --prefix '$(PREFIX)'

# pagino_<version>-<release>_<arch>.deb and pagino-pdf_... in $(BUILD),
# every member stamped with SOURCE_DATE_EPOCH: unless set already, the time of
# the last commit, or outside a git clone the date of the changelog's first
# entry; so that two builds of one commit give the same bytes.
CHANGELOG_DATE = sed -n 's/^ -- .*>  //p' '$(CURDIR)/packaging/changelog' | head -n 1
package: build
	cd $(BUILD) && SOURCE_DATE_EPOCH=$${SOURCE_DATE_EPOCH:-$$(git -C '$(CURDIR)' log -1 --format=%ct 2>/dev/null || \
	  date -d "$$($(CHANGELOG_DATE))" +%s)} cpack -G DEB

clean:
	rm -rf $(BUILD) $(SANBUILD) $(FUZZBUILD) examples/*.PRN examples/*.pdf
