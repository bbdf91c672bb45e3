# Two commands: `make run` builds and starts the editor, `make test` builds and runs
# every test. Both first install the Debian packages they need that are missing.
# `make check` is `make test` without the fuzzing. `make web` builds the web page into
# build-web/site/, `make web-serve` serves it on localhost.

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
# WERROR=ON makes every compiler warning an error, in every build below; CI sets it.
WERROR ?= OFF
WARNINGS = -DGLYPH_WARNINGS_AS_ERRORS=$(WERROR)

# The native X11 window's XCB and xkbcommon; SDL's window everywhere else.
X11_PACKAGES = libxcb1-dev libxcb-shm0-dev libxcb-xkb-dev libxkbcommon-dev libxkbcommon-x11-dev
RUN_PACKAGES = cmake gcc g++ make pkg-config libsdl2-dev $(X11_PACKAGES) libpng-dev zlib1g-dev console-data
# Debian brings clang's sanitizer runtime only as a Recommends of clang, and ImageMagick
# draws SVG only through rsvg-convert; both are named, as apt installs no Recommends here.
TEST_PACKAGES = $(RUN_PACKAGES) libgtest-dev libgmock-dev libbenchmark-dev clang libfuzzer-14-dev \
	libclang-rt-14-dev clang-tidy-14 librsvg2-bin \
	xvfb xdotool imagemagick x11-apps x11-xserver-utils x11-utils libxcursor-dev dosbox nasm python3-pcbasic \
	xbitmaps dmz-cursor-theme xcursor-themes adwaita-icon-theme lazarus-src-2.2 strace xclip \
	fp-compiler liballegro4-dev \
	libxdamage-dev libxtst-dev \
	wine64 gcc-mingw-w64-x86-64-win32 \
	$(INSTALL_TEST_PACKAGES) \
	$(WEB_PACKAGES) chromium chromium-driver python3-selenium firefox-esr
# Debian's emscripten compiles the page; its node does not look in Debian's module
# folder by itself, hence NODE_PATH.
WEB_PACKAGES = cmake make emscripten console-data python3 brotli
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs

# What the installed-programs test and the package checks run.
INSTALL_TEST_PACKAGES = man-db desktop-file-utils appstream shared-mime-info libglib2.0-bin bash-completion \
	dpkg-dev lintian debootstrap strace

# What `make deb` builds and checks the package with; debootstrap makes the clean
# Debian root that `make package-test` installs it in.
DEB_DIR ?= $(ROOT)/build-deb
DEB_PACKAGES = cmake gcc g++ make pkg-config libsdl2-dev $(X11_PACKAGES) libpng-dev zlib1g-dev dpkg-dev lintian
PACKAGE_TEST_PACKAGES = $(DEB_PACKAGES) debootstrap xvfb xdotool imagemagick

# Missing packages are installed as root: directly when make runs as root, else
# through $(SUDO). Without sudo, with a sudo that wants a password and no terminal to
# ask it on, or with a sudo that refuses, one line says what to run as root instead.
APT_INSTALL = apt-get install -y -q --no-install-recommends
SUDO ?= sudo

# None of these is a file: build/ and the other build folders must never stand in for
# the targets of the same name.
.PHONY: run test check build install deps-run deps-test deps-web deps-deb deps-package-test \
	packages packages-run packages-test deb package-test tidy layers web web-serve \
	sanitize-test fuzz-test suite screenshots clean fresh-test

define install_missing
	@missing=$$(for p in $(call unique,$(1)); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		missing=$$(echo $$missing); \
		as_root="Missing Debian packages; as root, run: apt-get update && $(APT_INSTALL) $$missing"; \
		if [ "$$(id -u)" = 0 ]; then \
			sudo=""; \
		elif ! command -v $(SUDO) >/dev/null 2>&1 || { ! $(SUDO) -n true 2>/dev/null && ! [ -t 0 ]; }; then \
			echo "$$as_root" >&2; \
			exit 1; \
		else \
			sudo=$(SUDO); \
		fi; \
		echo "Installing: $$missing"; \
		{ $$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
		  $$sudo env DEBIAN_FRONTEND=noninteractive $(APT_INSTALL) $$missing; } || \
		{ echo "$$as_root" >&2; exit 1; }; \
	fi
endef

deps-run:
	$(call install_missing,$(RUN_PACKAGES))

deps-test:
	$(call install_missing,$(TEST_PACKAGES))

deps-web:
	$(call install_missing,$(WEB_PACKAGES))

# Every Debian package the build and the tests need, for installing them by hand:
# the line of `make run`'s packages, then the line that `make test` adds to them.
packages: packages-run packages-test

packages-run:
	@echo $(call unique,$(RUN_PACKAGES))

packages-test:
	@echo $(filter-out $(RUN_PACKAGES),$(call unique,$(TEST_PACKAGES)))

# The words of a list, each once, in their first order.
unique = $(if $(1),$(firstword $(1)) $(call unique,$(filter-out $(firstword $(1)),$(1))))

build: deps-run
	@cmake -S $(ROOT) -B $(BUILD_DIR) -DGLYPH_BUILD_TESTS=OFF -DGLYPH_BUILD_BENCHMARKS=OFF >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target glyphmonger glyphconv

# The editor saves and lists pointer files in the directory it starts in: the one
# make was started from, unless that is this source tree.
run: build
	@dir=$$($(ROOT)/tools/pointer_directory.sh "$(ROOT)" "$(CURDIR)") && \
	echo "Glyphmonger saves and lists pointer files in $$dir" && \
	cd "$$dir" && exec "$(BUILD_DIR)/glyphmonger"

# Installs both programs and their desktop files under $(DESTDIR)$(PREFIX).
PREFIX ?= /usr/local
install: build
	@cmake -S $(ROOT) -B $(BUILD_DIR) -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target glyph_desktop_files
	@DESTDIR=$(DESTDIR) cmake --install $(BUILD_DIR) --prefix $(PREFIX)
	@# Installed for real, the desktop learns the new file types and icons at once.
	@if [ -z "$(DESTDIR)" ]; then \
		! command -v update-mime-database >/dev/null || update-mime-database $(PREFIX)/share/mime; \
		! command -v gtk-update-icon-cache >/dev/null || gtk-update-icon-cache -q -t $(PREFIX)/share/icons/hicolor; \
	fi

deps-deb:
	$(call install_missing,$(DEB_PACKAGES))

deps-package-test:
	$(call install_missing,$(PACKAGE_TEST_PACKAGES))

# glyphmonger_VERSION_ARCH.deb in $(DEB_DIR), built with Debian's hardening flags and
# checked by lintian.
deb: deps-deb
	@export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
		CFLAGS="$$(dpkg-buildflags --get CFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
		CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
		LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
		cmake -S $(ROOT) -B $(DEB_DIR) -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr -DGLYPH_BUILD_TESTS=OFF \
		-DGLYPH_BUILD_BENCHMARKS=OFF >/dev/null
	@cmake --build $(DEB_DIR) -j $(JOBS) --target glyphmonger glyphconv glyph_desktop_files \
		>$(DEB_DIR)/build.log 2>&1 || { tail -n 60 $(DEB_DIR)/build.log; exit 1; }
	@deb=$$($(ROOT)/tools/make_deb.sh $(DEB_DIR) $(DEB_DIR)) && \
		lintian --fail-on error,warning "$$deb" && \
		echo "$$deb"

# The package installed with apt-get into a Debian root of its own (made in
# $(DEB_DIR), on the build's disk), run, and removed. About two minutes on two cores.
package-test: deps-package-test deb
	@echo '== the package, installed in a Debian 12 root of its own'
	@TMPDIR=$(DEB_DIR) $(ROOT)/tests/package_root.sh \
		$(DEB_DIR)/glyphmonger_*_$$(dpkg --print-architecture).deb || \
		{ status=$$?; [ "$$status" = 77 ] || exit "$$status"; \
		  echo "skipped: the package test (it needs root, for debootstrap and chroot)"; }

# clang-tidy with the project's .clang-tidy over src/, as clang builds it.
TIDY_DIR ?= $(ROOT)/build-tidy
tidy: deps-test
	@CC=clang CXX=clang++ cmake -S $(ROOT) -B $(TIDY_DIR) $(WARNINGS) -DGLYPH_BUILD_TESTS=OFF \
		-DGLYPH_BUILD_BENCHMARKS=OFF >/dev/null
	@cmake --build $(TIDY_DIR) -j $(JOBS) >$(TIDY_DIR)/build.log 2>&1 || { tail -n 30 $(TIDY_DIR)/build.log; exit 1; }
	@run-clang-tidy-14 -p $(TIDY_DIR) -j $(JOBS) -quiet '$(ROOT)/src/' >$(TIDY_DIR)/tidy.log 2>&1; \
	if grep -qE ': (warning|error):' $(TIDY_DIR)/tidy.log; then \
		sed 's/\x1b\[[0-9;]*m//g' $(TIDY_DIR)/tidy.log | grep -E ': (warning|error):' | sort -u; exit 1; fi
	@echo "clang-tidy: src/ is clean"

layers:
	@$(ROOT)/tools/check_layers.sh
	@$(ROOT)/tools/check_pointer_files.sh

# The page, its script and WebAssembly, and the font it ships, in $(WEB_DIR)/site.
web: deps-web
	@echo '== the web page, into $(WEB_DIR)/site'
	@mkdir -p $(WEB_DIR)
	@$(EMSCRIPTEN_ENV) emcmake cmake -S $(ROOT) -B $(WEB_DIR) -DGLYPH_WEB=ON $(WARNINGS) \
		-DCMAKE_BUILD_TYPE=MinSizeRel >$(WEB_DIR)/configure.log 2>&1 || { tail -n 30 $(WEB_DIR)/configure.log; exit 1; }
	@$(EMSCRIPTEN_ENV) cmake --build $(WEB_DIR) -j $(JOBS) >$(WEB_DIR)/build.log 2>&1 || { tail -n 60 $(WEB_DIR)/build.log; exit 1; }

# Only the site folder is served, with its gzip copies where the browser takes them.
web-serve: web
	@echo "Glyphmonger: http://localhost:$(WEB_PORT)/ (Ctrl+C stops the server)"
	@python3 $(ROOT)/tools/web_serve.py --port $(WEB_PORT) $(WEB_DIR)/site

sanitize-test: deps-test
	@echo '== the suite built by clang under AddressSanitizer, UndefinedBehaviorSanitizer and the implicit-truncation check'
	@CC=clang CXX=clang++ cmake -S $(ROOT) -B $(SANITIZE_DIR) $(WARNINGS) -DGLYPH_SANITIZE=ON -DGLYPH_BUILD_BENCHMARKS=OFF \
		-DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS) >$(SANITIZE_DIR)/build.log 2>&1 || { tail -n 60 $(SANITIZE_DIR)/build.log; exit 1; }
	@$(ROOT)/tools/run_ctest.sh $(SANITIZE_DIR) -LE link

fuzz-test: deps-test
	@echo '== fuzzing for $(FUZZ_SECONDS) s'
	@CC=clang CXX=clang++ cmake -S $(ROOT) -B $(FUZZ_DIR) $(WARNINGS) -DGLYPH_BUILD_FUZZERS=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) >$(FUZZ_DIR)/build.log 2>&1 || { tail -n 60 $(FUZZ_DIR)/build.log; exit 1; }
	@$(ROOT)/tools/run_fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

suite: deps-test web
	@echo '== the full suite, with the window and browser tests'
	@cmake -S $(ROOT) -B $(BUILD_DIR) $(WARNINGS) -DGLYPH_BUILD_TESTS=ON -DGLYPH_BUILD_BENCHMARKS=ON \
		-DGLYPH_WEB_SITE=$(WEB_DIR)/site >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) >$(BUILD_DIR)/build.log 2>&1 || { tail -n 60 $(BUILD_DIR)/build.log; exit 1; }
	@$(ROOT)/tools/run_ctest.sh $(BUILD_DIR)

check: deps-test layers tidy sanitize-test suite

test: deps-test layers tidy sanitize-test fuzz-test suite package-test

screenshots: build
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target glyph_screenshot
	$(BUILD_DIR)/glyph_screenshot $(ROOT)/docs

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(WEB_DIR) $(DEB_DIR) $(TIDY_DIR) $(FRESH_DIR)

# `make test` on a fresh Debian 12 root, as an ordinary user with sudo, in a clone of
# the committed tree: the check that the package lists are whole. Needs root and the
# Debian mirror; it downloads about as much as a newcomer's `make test` does.
FRESH_DIR ?= $(ROOT)/build-fresh
fresh-test:
	$(call install_missing,debootstrap git)
	@$(ROOT)/tools/fresh_test.sh $(FRESH_DIR) $(JOBS)
