# Front door: `make run` and `make test` install what is missing, build and run.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
ARGS       ?=
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local

.PHONY: all deps run test test-fast test-asan soak bench fuzz install deb clean

all: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTROVA_SANITIZE=ON -DKESTROVA_BENCH=OFF

$(FUZZ_BUILD)/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKESTROVA_FUZZ=ON -DKESTROVA_TESTS=OFF -DKESTROVA_BENCH=OFF

deps:
	@bash scripts/install-deps.sh

# Builds only the program and its sample-data tool, not the tests and benchmarks, and runs the
# program in $(BUILD)/run, whose Kestrov2.Dat is written afresh for today's date each time.
run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target kestrova2 kestrova-sample-data
	./$(BUILD)/kestrova-sample-data $(BUILD)/run
	cd $(BUILD)/run && ../kestrova2 $(ARGS)

# Every test, in the normal build and again under AddressSanitizer + UndefinedBehaviorSanitizer.
test: deps
	@$(MAKE) --no-print-directory test-fast test-asan

test-fast: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Leaks inside system libraries (not ours) are suppressed: tests/lsan-system-libraries.supp.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan-system-libraries.supp \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-asan: $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The long forms of the fault proofs (KESTROVA_SOAK=1): a day of the animated main window and a
# thousand openings of Configure, saves killed at some 2,000 more points; in the normal build and
# again under the sanitizers, whose leak check runs at the end. docs/testing.md says what each proves.
soak: deps $(BUILD)/build.ninja $(ASAN_BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target fault_tests
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target fault_tests
	KESTROVA_SOAK=1 ./$(BUILD)/tests/faults/fault_tests
	KESTROVA_SOAK=1 $(SANITIZER_ENV) ./$(ASAN_BUILD)/tests/faults/fault_tests

# The program, its launcher, manual page and desktop entries under PREFIX (DESTDIR stages them);
# docs/install.md says what goes where.
install: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target kestrova2
	cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# A Debian package of the same files under /usr, build/kestrova2_<version>_<arch>.deb, checked with
# lintian; docs/install.md says what it holds.
deb: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target kestrova2
	cd $(BUILD) && cpack -G DEB
	lintian --fail-on error $(BUILD)/kestrova2_*.deb

bench: deps all
	@for b in $(BUILD)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  echo "== $$b"; "$$b" --benchmark_format=console || exit 1; done
	@echo "== bench/animation_cpu.py"; python3 bench/animation_cpu.py $(BUILD)/kestrova2 $(BUILD)/kestrova-sample-data
	@echo "== bench/startup_vs_remind.py"; python3 bench/startup_vs_remind.py $(BUILD)/kestrova2

# Runs every fuzz target for FUZZ_SECONDS each (corpora under build-fuzz/corpus/), with the options in
# fuzz/<target>.options when there is one.
fuzz: $(FUZZ_BUILD)/build.ninja
	@bash scripts/install-deps.sh --fuzz
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for f in $(FUZZ_BUILD)/fuzz/fuzz_*; do \
	  name=$$(basename $$f); mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
	  echo "== $$name"; "$$f" -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    $$(cat fuzz/$$name.options 2>/dev/null) $(FUZZ_BUILD)/corpus/$$name fuzz/seeds/$$name || exit 1; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
