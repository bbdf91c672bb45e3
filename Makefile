# Two commands: `make run` builds and starts the editor, `make test` builds and runs
# every test. Both first install the Debian packages they need that are missing.

BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

RUN_PACKAGES = cmake gcc g++ make pkg-config libsdl2-dev libpng-dev zlib1g-dev console-data
TEST_PACKAGES = $(RUN_PACKAGES) libgtest-dev libgmock-dev libbenchmark-dev clang libfuzzer-14-dev \
	xvfb xdotool imagemagick x11-xserver-utils x11-utils libxcursor-dev \
	xbitmaps dmz-cursor-theme xcursor-themes adwaita-icon-theme lazarus-src-2.2

SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test build deps-run deps-test sanitize-test fuzz-test screenshots clean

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

build: deps-run
	cmake -S . -B $(BUILD_DIR) -DGLYPH_BUILD_TESTS=OFF -DGLYPH_BUILD_BENCHMARKS=OFF >/dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS) --target glyphmonger

run: build
	./$(BUILD_DIR)/glyphmonger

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
	cmake -S . -B $(BUILD_DIR) -DGLYPH_BUILD_TESTS=ON -DGLYPH_BUILD_BENCHMARKS=ON >/dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

screenshots: build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target glyph_screenshot
	./$(BUILD_DIR)/glyph_screenshot docs

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
