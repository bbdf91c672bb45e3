# Two commands: `make run` builds and starts the editor, `make test` builds and runs
# every test. Both first install the Debian packages they need that are missing.
# `make check` is `make test` without the fuzzing. `make web` builds the web page into
# build-web/, `make web-serve` serves it on localhost.

ROOT := $(patsubst %/,%,$(dir $(abspath $(lastword $(MAKEFILE_LIST)))))
BUILD_DIR ?= $(ROOT)/build
SANITIZE_DIR ?= $(ROOT)/build-sanitize
FUZZ_DIR ?= $(ROOT)/build-fuzz
JOBS ?= $(shell nproc)
# How long each fuzz run of `make test` lasts, in seconds.
FUZZ_SECONDS ?= 60
WEB_DIR ?= $(ROOT)/build-web
WEB_PORT ?= 8000

MAKEFLAGS += --no-print-directory

RUN_PACKAGES = cmake gcc g++ make pkg-config libsdl2-dev libpng-dev zlib1g-dev console-data
TEST_PACKAGES = $(RUN_PACKAGES) libgtest-dev libgmock-dev libbenchmark-dev clang libfuzzer-14-dev \
	xvfb xdotool imagemagick x11-xserver-utils x11-utils libxcursor-dev dosbox nasm python3-pcbasic \
	xbitmaps dmz-cursor-theme xcursor-themes adwaita-icon-theme lazarus-src-2.2 \
	fp-compiler liballegro4-dev \
	$(WEB_PACKAGES) chromium chromium-driver python3-selenium
# Debian's emscripten compiles the page; its node does not look in Debian's module
# folder by itself, hence NODE_PATH.
WEB_PACKAGES = cmake make emscripten console-data python3
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs

SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test check build deps-run deps-test deps-web packages layers sanitize-test fuzz-test \
	suite web web-serve screenshots clean

define install_missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing: $$missing"; \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing; \
	fi
endef

deps-run:
	$(call install_missing,$(RUN_PACKAGES))

deps-test:
	$(call install_missing,$(TEST_PACKAGES))

deps-web:
	$(call install_missing,$(WEB_PACKAGES))

# Every Debian package the build and the tests need, for installing them by hand.
packages:
	@echo $(TEST_PACKAGES)

build: deps-run
	@cmake -S $(ROOT) -B $(BUILD_DIR) -DGLYPH_BUILD_TESTS=OFF -DGLYPH_BUILD_BENCHMARKS=OFF >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target glyphmonger glyphconv

# The editor saves and lists pointer files in the directory it starts in: the one
# make was started from, unless that is this source tree.
run: build
	@dir=$$($(ROOT)/tools/pointer_directory.sh "$(ROOT)" "$(CURDIR)") && \
	echo "Glyphmonger saves and lists pointer files in $$dir" && \
	cd "$$dir" && exec "$(BUILD_DIR)/glyphmonger"

layers:
	@$(ROOT)/tools/check_layers.sh

# The page, its script and WebAssembly, and the font it ships, in $(WEB_DIR).
web: deps-web
	@echo '== the web page, into $(WEB_DIR)'
	@mkdir -p $(WEB_DIR)
	@$(EMSCRIPTEN_ENV) emcmake cmake -S $(ROOT) -B $(WEB_DIR) -DGLYPH_WEB=ON \
		-DCMAKE_BUILD_TYPE=MinSizeRel >$(WEB_DIR)/configure.log 2>&1 || { tail -n 30 $(WEB_DIR)/configure.log; exit 1; }
	@$(EMSCRIPTEN_ENV) cmake --build $(WEB_DIR) -j $(JOBS) >$(WEB_DIR)/build.log 2>&1 || { tail -n 60 $(WEB_DIR)/build.log; exit 1; }

web-serve: web
	@echo "Glyphmonger: http://localhost:$(WEB_PORT)/ (Ctrl+C stops the server)"
	@cd $(WEB_DIR) && python3 -m http.server --bind 127.0.0.1 $(WEB_PORT)

sanitize-test: deps-test
	@echo '== the suite under AddressSanitizer and UndefinedBehaviorSanitizer'
	@cmake -S $(ROOT) -B $(SANITIZE_DIR) -DGLYPH_SANITIZE=ON -DGLYPH_BUILD_BENCHMARKS=OFF \
		-DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS) >$(SANITIZE_DIR)/build.log 2>&1 || { tail -n 60 $(SANITIZE_DIR)/build.log; exit 1; }
	@$(ROOT)/tools/run_ctest.sh $(SANITIZE_DIR) -LE link

fuzz-test: deps-test
	@echo '== fuzzing for $(FUZZ_SECONDS) s'
	@CC=clang CXX=clang++ cmake -S $(ROOT) -B $(FUZZ_DIR) -DGLYPH_BUILD_FUZZERS=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) >$(FUZZ_DIR)/build.log 2>&1 || { tail -n 60 $(FUZZ_DIR)/build.log; exit 1; }
	@$(ROOT)/tools/run_fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

suite: deps-test web
	@echo '== the full suite, with the window and browser tests'
	@cmake -S $(ROOT) -B $(BUILD_DIR) -DGLYPH_BUILD_TESTS=ON -DGLYPH_BUILD_BENCHMARKS=ON \
		-DGLYPH_WEB_SITE=$(WEB_DIR) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) >$(BUILD_DIR)/build.log 2>&1 || { tail -n 60 $(BUILD_DIR)/build.log; exit 1; }
	@$(ROOT)/tools/run_ctest.sh $(BUILD_DIR)

check: deps-test layers sanitize-test suite

test: deps-test layers sanitize-test fuzz-test suite

screenshots: build
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target glyph_screenshot
	$(BUILD_DIR)/glyph_screenshot $(ROOT)/docs

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(WEB_DIR)
