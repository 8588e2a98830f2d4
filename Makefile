# The front door: every target but `clean` installs the packages that are missing, and those that build configure first.
# PRESET=dev, sanitize or fuzz builds elsewhere than build/release; ARGS go to the program that `run`, `bench`, `rates`
# or `fuzz` starts, and CTEST_ARGS to ctest, which `test` runs through tools/run-tests to tell why each skipped test was
# skipped. Without a display, `bench` runs under Xvfb for its window cases.

PRESET ?= release
JOBS ?= $(shell nproc)
SOURCES = $(shell find $(wildcard src apps tools tests) -name '*.h' -o -name '*.cpp')

.PHONY: build run test sanitize rates fuzz bench format check-format packages configure clean folder

# CMake refuses a build folder whose path holds a "#", and fails on any path with one of the other marks below. A
# checkout whose path holds one is built through a link to it in the user's cache folder, named by a digest of its
# path, so that CMake, the compilers and the tests only see the link's path; the build still lands in build/. No build
# can be made where the link's own path holds one of them, nor under a "\", which CMake and CTest take for a "/" once
# they have followed the link back to the checkout.
hash := \#
marks = $(strip $(foreach mark,$(hash) ; " \ < > |,$(if $(findstring $(mark),$(1)),$(mark))))
quote = '$(subst ','\'',$(1))'
CHECKOUTS := $(shell cache=$${XDG_CACHE_HOME:-}; case $$cache in (/*) ;; (*) cache=$$HOME/.cache ;; esac; \
	printf '%s/calverin/checkouts' "$$cache")
ifneq ($(call marks,$(CURDIR)),)
LINK := $(CHECKOUTS)/$(shell pwd -P | sha256sum | cut -c1-16)
ROOT := $(LINK)/
endif
BUILD := $(ROOT)build/$(PRESET)
# For the shell.
build := $(call quote,$(BUILD))

build: configure
	cmake --build $(build) --target programs

run: build
	$(build)/bin/calverin $(ARGS)

# Says first how much room the build and its tests need where, and stops where there is too little.
test: configure
	@tools/room test $(build)
	cmake --build $(build)
	tools/run-tests $(build) --parallel $(JOBS) --output-on-failure $(CTEST_ARGS)

# A sanitized build may take SANITIZE_MAX_MB of disk, as du measures its folder once it is built: past that it fails
# before its tests run.
SANITIZE_MAX_MB ?= 3000

sanitize:
	@tools/room test $(call quote,$(ROOT)build/sanitize)
	$(MAKE) configure PRESET=sanitize
	cmake --build $(call quote,$(ROOT)build/sanitize)
	@size=$$(du -s --block-size=MB build/sanitize | cut -f1); size=$${size%MB}; \
	if [ "$$size" -gt $(SANITIZE_MAX_MB) ]; then \
		echo "build/sanitize takes $$size MB (du -s), more than the $(SANITIZE_MAX_MB) MB that a sanitized build may take." >&2; \
		exit 1; \
	fi; \
	echo "build/sanitize takes $$size MB of the $(SANITIZE_MAX_MB) MB that a sanitized build may take."
	$(MAKE) test PRESET=sanitize CTEST_ARGS="--label-exclude long"

bench: build
	cmake --build $(build) --target calverin-bench
	$(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(if $(shell command -v xvfb-run),xvfb-run -a -s "-screen 0 1920x1080x24")) \
		$(build)/bin/calverin-bench $(ARGS)

rates: configure
	cmake --build $(build) --target calverin-rates
	$(build)/bin/calverin-rates $(ARGS)

# Seeds kept outside tests/fuzz/TARGET: the pack copies its fonts from here, and they are too large to keep twice.
FUZZ_SEEDS_font := /usr/share/fonts/truetype/paratype

fuzz:
	$(MAKE) configure PRESET=fuzz
	cmake --build $(call quote,$(ROOT)build/fuzz) --target $(TARGET)_fuzzer
	mkdir -p build/fuzz/corpus/$(TARGET)
	build/fuzz/bin/$(TARGET)_fuzzer -max_total_time=60 build/fuzz/corpus/$(TARGET) $(wildcard tests/fuzz/$(TARGET)) \
		$(FUZZ_SEEDS_$(TARGET)) $(ARGS)

format: packages
	@echo $(SOURCES) | xargs -P $(JOBS) -n 64 clang-format -i

check-format: packages
	@echo $(SOURCES) | xargs -P $(JOBS) -n 64 clang-format --dry-run --Werror

configure: packages
	@test -f $(build)/build.ninja || cmake$(if $(LINK), -S $(call quote,$(LINK))) --preset $(PRESET)

packages: folder
	@tools/install-packages packages.txt

# Also removes the links of checkouts that are gone, which no `make clean` will remove.
folder:
	$(if $(UNSERVED_FOLDER),$(error $(UNSERVED_FOLDER)))
	@for link in $(call quote,$(CHECKOUTS))/*; do [ ! -L "$$link" ] || [ -e "$$link" ] || rm -f "$$link"; done
	@$(if $(LINK),[ "$$(readlink $(call quote,$(LINK)))" = "$$(pwd -P)" ] || { \
		mkdir -p "$$(dirname $(call quote,$(LINK)))" && ln -sfn "$$(pwd -P)" $(call quote,$(LINK)) && \
		echo $(call quote,$(LINKED_FOLDER)); })

LINKED_FOLDER = CMake cannot build under a path with $(call marks,$(CURDIR)) in it: it builds this checkout through \
	"$(LINK)", a link to it, and the build lands in build/ here.
ifneq ($(findstring \,$(CURDIR)),)
UNSERVED_FOLDER = The folder "$(CURDIR)" has \ in its path, which CMake and CTest take for a /: clone Calverin into \
	another folder
else ifneq ($(call marks,$(LINK)),)
UNSERVED_FOLDER = The folder "$(CURDIR)" has $(call marks,$(CURDIR)) in its path, which CMake cannot build under, \
	and the link to it in "$(LINK)" would have $(call marks,$(LINK)) in its own: set XDG_CACHE_HOME to a folder \
	without any of $(hash) ; " \ < > |, or clone Calverin into another folder
endif

clean:
	rm -rf build$(if $(LINK), $(call quote,$(LINK)))
