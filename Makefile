# The two commands of a fresh Debian machine: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: run test setup bench

setup:
	@bash scripts/setup.sh

# An optimised build, then the game in the current folder (where it keeps its files).
run: setup
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target veltrick
	./build/release/src/gui/veltrick

# Every test (unit, scenario and offscreen GUI) under AddressSanitizer and UndefinedBehaviorSanitizer.
test: setup
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVELTRICK_SANITIZE=ON -DVELTRICK_WERROR=ON
	cmake --build build/sanitize -j $(JOBS)
	cd build/sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The benchmark programs, optimised.
bench: setup
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS)
	for b in build/release/bench/*_bench; do $$b; done
