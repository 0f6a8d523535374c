# The two commands of a fresh Debian machine: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: run test setup bench goldens deb

setup:
	@bash scripts/setup.sh

# Builds the game and starts it (README.md, Set-up on a fresh Debian machine).
run: setup
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target veltrick
	./build/release/src/gui/veltrick

# Every test (unit, scenario and offscreen GUI) under AddressSanitizer and UndefinedBehaviorSanitizer.
test: setup
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVELTRICK_SANITIZE=ON -DVELTRICK_WERROR=ON
	cmake --build build/sanitize -j $(JOBS)
	cd build/sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The stored files that scenarios compare byte for byte with what the game writes, written again from a
# run of the scripts below (the one list of them): for a change to the game's files or draws made on
# purpose. Read `git diff tests/scenarios/fixtures` before committing. Which stored files come from a
# run, and which never do, is in docs/scenarios.md.
GOLDEN_SCRIPTS ?= career_ten_seasons career_replay_straight career_replay_loaded season_end
goldens: setup
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVELTRICK_SANITIZE=ON -DVELTRICK_WERROR=ON
	cmake --build build/sanitize -j $(JOBS) --target veltrick-scenario
	./build/sanitize/tools/scenario/veltrick-scenario --rewrite-expected $(GOLDEN_SCRIPTS:%=tests/scenarios/%.vsc)
	git status --short tests/scenarios/fixtures

# Builds the benchmark programs and runs each in turn (docs/benchmarks.md tells how).
bench: setup
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target benchmarks
	for b in build/release/bench/*_bench; do $$b || exit 1; done

# The Debian package of the committed tree (HEAD, without what is not committed), built the way Debian
# builds its own, with every test unless DEB_BUILD_OPTIONS=nocheck, in build/deb/src; it lands as
# build/deb/veltrick_VERSION_ARCH.deb, and lintian must find no error and no warning in it.
# The game has no homepage, and its metainfo names none rather than one that does not exist. AppStream 1.0
# (Debian 13) warns of that, and lintian there reports it as appstream-metadata-validation-failed, which the
# last step suppresses where lintian knows the tag, asked once setup.sh has installed lintian: Debian 12's
# knows no such tag, and refuses to suppress or override one it does not know. The install test holds the
# metainfo to having no other problem.
deb:
	@bash scripts/setup.sh --package
	@git diff --quiet HEAD || echo "make deb: the package is built from HEAD, without the changes not committed"
	rm -rf build/deb
	mkdir -p build/deb/src
	git archive HEAD | tar -x -C build/deb/src
	cd build/deb/src && dpkg-buildpackage --build=binary --no-sign --jobs-try=$(JOBS)
	lintian --fail-on error,warning $$(lintian-explain-tags appstream-metadata-validation-failed >/dev/null \
		2>&1 && echo --suppress-tags appstream-metadata-validation-failed) build/deb/veltrick_*.changes
	@ls build/deb/veltrick_*.deb
