# Two commands: `make run` builds and starts the editor, `make test` builds and runs
# every test. Both first install the Debian packages they need that are missing.
# `make web` builds the web page into build-web/, `make web-serve` serves it locally.

BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
WEB_DIR ?= build-web
WEB_PORT ?= 8000

RUN_PACKAGES = cmake gcc g++ make pkg-config libsdl2-dev libpng-dev zlib1g-dev console-data
TEST_PACKAGES = $(RUN_PACKAGES) libgtest-dev libgmock-dev libbenchmark-dev clang libfuzzer-14-dev \
	xvfb xdotool imagemagick x11-xserver-utils x11-utils libxcursor-dev \
	$(WEB_PACKAGES) chromium chromium-driver python3-selenium
# Debian's emscripten compiles the page; its node does not look in Debian's module
# folder by itself, hence NODE_PATH.
WEB_PACKAGES = cmake make emscripten console-data python3
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs

SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test build deps-run deps-test deps-web web web-serve sanitize-test fuzz-test \
	screenshots clean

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

build: deps-run
	cmake -S . -B $(BUILD_DIR) -DGLYPH_BUILD_TESTS=OFF -DGLYPH_BUILD_BENCHMARKS=OFF >/dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS) --target glyphmonger

run: build
	./$(BUILD_DIR)/glyphmonger

web: deps-web
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_DIR) -DGLYPH_WEB=ON -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_DIR) -j $(JOBS)

web-serve: web
	@echo "Glyphmonger: http://localhost:$(WEB_PORT)/ (Ctrl+C stops the server)"
	cd $(WEB_DIR) && python3 -m http.server --bind 127.0.0.1 $(WEB_PORT)

sanitize-test: deps-test
	cmake -S . -B $(SANITIZE_DIR) -DGLYPH_SANITIZE=ON -DGLYPH_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && ctest --output-on-failure -j $(JOBS) -LE window

fuzz-test: deps-test
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DGLYPH_BUILD_FUZZERS=ON >/dev/null
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	./tools/run_fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

test: deps-test
	./tools/check_platform_seam.sh
	$(MAKE) --no-print-directory sanitize-test
	$(MAKE) --no-print-directory fuzz-test
	$(MAKE) --no-print-directory web
	cmake -S . -B $(BUILD_DIR) -DGLYPH_BUILD_TESTS=ON -DGLYPH_BUILD_BENCHMARKS=ON \
		-DGLYPH_WEB_SITE=$(abspath $(WEB_DIR)) >/dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

screenshots: build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target glyph_screenshot
	./$(BUILD_DIR)/glyph_screenshot docs

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(WEB_DIR)
