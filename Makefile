# make run   installs what is missing, builds, starts the configurator
# make test  installs what is missing, builds, runs every test, then every test again in the sanitizer
#            build (AddressSanitizer, UndefinedBehaviorSanitizer, LeakSanitizer); both builds warning-free
#            (-Werror)
# make check, make check-asan  run the tests of a build already made

PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev qt6-serialport-dev libpugixml-dev \
            libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
FUZZ_PACKAGES := clang libclang-rt-14-dev
JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
MODEL_TYPE ?= 13
# Set by `make test` (warnings are errors there); other targets keep what the build folder has.
WERROR ?=
WERROR_OPTION = $(if $(WERROR),-DFABRIVO_WERROR=$(WERROR))

.PHONY: run test check check-asan build build-asan deps fuzz-deps fuzz clean
# The steps of a target run one after the other, in the order written: each build uses every core itself.
.NOTPARALLEL:

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

fuzz-deps:
	@missing=""; for p in $(FUZZ_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DModel_Type=$(MODEL_TYPE) $(WERROR_OPTION)
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFABRIVO_SANITIZE=ON $(WERROR_OPTION)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found. Start the configurator from a desktop session with:"; \
	  echo "  $(CURDIR)/$(BUILD)/bin/fabrivo"; \
	  echo "or on this machine under a virtual display: apt-get install xvfb && xvfb-run $(CURDIR)/$(BUILD)/bin/fabrivo"; \
	else \
	  $(BUILD)/bin/fabrivo; \
	fi

test: WERROR = ON
test: build build-asan check check-asan

check:
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

check-asan:
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

fuzz: deps fuzz-deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFABRIVO_LOGIC_ONLY=ON -DFABRIVO_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
