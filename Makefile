# Nightkeep: the two set-up commands are `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: play test bench asan fuzz deps build clean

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

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	cd build/asan && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS (default 60), FUZZ_JOBS (default 2) side by side.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	bash scripts/fuzz.sh

clean:
	rm -rf build
