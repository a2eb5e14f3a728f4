# Nightkeep: the two set-up commands are `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: play test bench asan fuzz crash soak balance deps build clean web web-serve web-test web-play web-bench

deps:
	bash scripts/deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

play: build
	./build/default/nightkeep

test: build
	cd build/default && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

bench: build
	bash scripts/bench.sh build/default

# Seeded bot runs per stage side by side; rewrites the survival curves in docs/balance.md.
# BALANCE_ARGS="--runs 5 --days 30" for a quick look.
balance: build
	python3 scripts/balance.py --jobs $(JOBS) $(BALANCE_ARGS)

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	cd build/asan && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS (default 60), FUZZ_JOBS (default 2) side by side.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	bash scripts/fuzz.sh

# The crash harness at full length: 1000 kills of a saving run, four side by side.
crash: build
	NIGHTKEEP_CRASH_KILLS=1000 NIGHTKEEP_CRASH_JOBS=4 ./build/default/crash_tests

# Every stage for SOAK_DAYS (default 100) days under the asan build, and its memory in the release build.
soak: build
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS) --target nightkeep
	bash scripts/soak.sh build/asan build/default

# The browser build: build/web/ holds the page; the libraries it links are kept in ~/.cache.
web:
	JOBS=$(JOBS) bash scripts/web/build.sh

web-serve: web
	node scripts/web/serve.mjs build/web

web-test: web
	node tests/web/browser-test.mjs build/web

# A first run played by touch through the first night, with screenshots in build/web/play/.
web-play: web
	node tests/web/play-to-night.mjs build/web

# The worst night's frame in the browser against the native build; ROUNDS=N runs (default 3).
web-bench: deps web
	JOBS=$(JOBS) bash scripts/web/worst-night.sh

clean:
	rm -rf build
