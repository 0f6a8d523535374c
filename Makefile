# The two commands of a fresh Debian machine: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: run test setup bench goldens deb

# The packages the tests need, with the game's (scripts/setup.sh's head lists them, each with its reason).
setup:
	@bash scripts/setup.sh

# Builds the game and starts it (README.md, Set-up on a fresh Debian machine): the game's packages alone,
# and no test, benchmark or scenario runner, so a player needs nothing more to play.
run:
	@bash scripts/setup.sh --game
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVELTRICK_TESTS=OFF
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
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVELTRICK_TESTS=ON
	cmake --build build/release -j $(JOBS) --target benchmarks
	for b in build/release/bench/*_bench; do $$b || exit 1; done

# The Debian package of the committed tree (HEAD, without what is not committed), built the way Debian
# builds its own, with every test unless DEB_BUILD_OPTIONS=nocheck, in build/deb/veltrick: its source
# package and the binary one, which lands as build/deb/veltrick_VERSION_ARCH.deb, its log in
# build/deb/build.log. The package's own build lets warnings pass, so that a newer compiler in Debian does
# not fail it; here, as in every build of the project's, a warning fails, Debian's flags bringing out some
# that no other build sees (glibc's warn_unused_result under _FORTIFY_SOURCE). lintian then checks both,
# with nothing suppressed here: the package's own overrides, each with its reason, are lintian's whole
# view (debian/veltrick.lintian-overrides). It must find no error and no warning, but two, which are shown
# and let the package pass. A lintian older than the package's Standards-Version (Debian 12's) says so with
# newer-standards-version, which tells of the lintian and not of the package. Debian 13's lintian reports
# AppStream's warning that the game names no homepage as appstream-metadata-validation-failed, with a text
# that names no problem, so no override could let that one pass and no other: the warning passes only
# where scripts/check_metainfo.sh, run on the package's own files, finds that the homepage is all that
# AppStream misses (docs/building.md, What a maintainer must still do).
LINTIAN_APPSTREAM = W: veltrick: appstream-metadata-validation-failed Problems reported by "appstreamcli validate-tree".
deb:
	@bash scripts/setup.sh --package
	@git diff --quiet HEAD || echo "make deb: the package is built from HEAD, without the changes not committed"
	rm -rf build/deb
	mkdir -p build/deb/veltrick
	git archive HEAD | tar -x -C build/deb/veltrick
	{ cd build/deb/veltrick && dpkg-buildpackage --build=source,binary --no-sign --jobs-try=$(JOBS) 2>&1; \
		echo $$? > ../status; } | tee build/deb/build.log; [ "$$(cat build/deb/status)" -eq 0 ]
	@if grep -E '^[^ ]+:[0-9]+:([0-9]+:)? warning: ' build/deb/build.log; then \
		echo "make deb: the compiler warned with Debian's flags (build/deb/build.log)"; exit 1; \
	fi
	lintian --fail-on error build/deb/veltrick_*.changes > build/deb/lintian.txt; status=$$?; \
	cat build/deb/lintian.txt; \
	if grep -qxF '$(LINTIAN_APPSTREAM)' build/deb/lintian.txt; then \
		dpkg-deb -x build/deb/veltrick_*.deb build/deb/files && sh scripts/check_metainfo.sh build/deb/files || \
			{ echo "make deb: AppStream finds more amiss than the homepage"; exit 1; }; \
	fi; \
	if grep '^W: ' build/deb/lintian.txt | grep -v '^W: veltrick source: newer-standards-version ' | \
			grep -qvxF '$(LINTIAN_APPSTREAM)'; then \
		echo "make deb: lintian warns of the package"; exit 1; \
	fi; \
	exit $$status
	@ls build/deb/veltrick_*.deb
