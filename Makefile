# The front door: every target but `clean` installs the packages that are missing, and those that build configure first.
# PRESET=dev, sanitize or fuzz builds elsewhere than build/release; ARGS go to the program that `run`, `bench`, `rates`
# or `fuzz` starts, and CTEST_ARGS to ctest, which `test` runs through tools/run-tests to tell why each skipped test was
# skipped. Without a display, `bench` runs under Xvfb for its window cases.

PRESET ?= release
BUILD := build/$(PRESET)
JOBS ?= $(shell nproc)
SOURCES = $(shell find $(wildcard src apps tools tests) -name '*.h' -o -name '*.cpp')

.PHONY: build run test sanitize rates fuzz bench format check-format packages configure clean folder

# CMake refuses a folder whose path holds one of these, or Ninja misreads what CMake writes for it.
hash := \#
UNSERVED := $(strip $(foreach mark,$(hash) ; " \ < > |,$(if $(findstring $(mark),$(CURDIR)),$(mark))))

build: configure
	cmake --build $(BUILD) --target programs

run: build
	$(BUILD)/bin/calverin $(ARGS)

test: configure
	cmake --build $(BUILD)
	tools/run-tests $(BUILD) --parallel $(JOBS) --output-on-failure $(CTEST_ARGS)

# A sanitized build may take SANITIZE_MAX_MB of disk, as du measures its folder once it is built: past that it fails
# before its tests run.
SANITIZE_MAX_MB ?= 3000

sanitize:
	$(MAKE) configure PRESET=sanitize
	cmake --build build/sanitize
	@size=$$(du -s --block-size=MB build/sanitize | cut -f1); size=$${size%MB}; \
	if [ "$$size" -gt $(SANITIZE_MAX_MB) ]; then \
		echo "build/sanitize takes $$size MB (du -s), more than the $(SANITIZE_MAX_MB) MB that a sanitized build may take." >&2; \
		exit 1; \
	fi; \
	echo "build/sanitize takes $$size MB of the $(SANITIZE_MAX_MB) MB that a sanitized build may take."
	$(MAKE) test PRESET=sanitize CTEST_ARGS="--label-exclude long"

bench: build
	cmake --build $(BUILD) --target calverin-bench
	$(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(if $(shell command -v xvfb-run),xvfb-run -a -s "-screen 0 1920x1080x24")) \
		$(BUILD)/bin/calverin-bench $(ARGS)

rates: configure
	cmake --build $(BUILD) --target calverin-rates
	$(BUILD)/bin/calverin-rates $(ARGS)

# Seeds kept outside tests/fuzz/TARGET: the pack copies its fonts from here, and they are too large to keep twice.
FUZZ_SEEDS_font := /usr/share/fonts/truetype/paratype

fuzz:
	$(MAKE) configure PRESET=fuzz
	cmake --build build/fuzz --target $(TARGET)_fuzzer
	mkdir -p build/fuzz/corpus/$(TARGET)
	build/fuzz/bin/$(TARGET)_fuzzer -max_total_time=60 build/fuzz/corpus/$(TARGET) $(wildcard tests/fuzz/$(TARGET)) \
		$(FUZZ_SEEDS_$(TARGET)) $(ARGS)

format: packages
	@echo $(SOURCES) | xargs -P $(JOBS) -n 64 clang-format -i

check-format: packages
	@echo $(SOURCES) | xargs -P $(JOBS) -n 64 clang-format --dry-run --Werror

configure: packages
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)

packages: folder
	@tools/install-packages packages.txt

folder:
	$(if $(UNSERVED),$(error $(UNSERVED_FOLDER)))

UNSERVED_FOLDER = The folder "$(CURDIR)" has $(patsubst %,"%",$(UNSERVED)) in its path, and no build can be made \
	under a path with any of $(hash) ; " \ < > |: clone Calverin into another folder

clean:
	rm -rf build
