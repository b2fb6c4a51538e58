# The two commands of the README: `make run` and `make test`; CI also runs `make test-sanitize`.
BUILD := build
SANITIZE_BUILD := build-asan
JOBS := $(shell nproc)
# The sanitizer build runs every test but those of programs it does not build: the game in the
# real window and the benchmarks.
SANITIZE_SKIPPED := ^(RealWindow|Bench|BenchGame)\.

.PHONY: all deps configure build run test test-sanitize clean

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/program && ./quav

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# AddressSanitizer and UndefinedBehaviorSanitizer over every test but SANITIZE_SKIPPED, in a build
# folder of their own; only what those tests run is built.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DQUAV_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target rules_tests unit_tests fuzz_corpora
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) -E '$(SANITIZE_SKIPPED)'

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
