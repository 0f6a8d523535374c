#!/bin/sh
# Makes the README's two pictures again, docs/pictures/career.png and docs/pictures/match.png: the
# scenario runner plays tests/gui/pictures.vsc through the view and saves the game's own windows, so the
# pictures show what the game draws. Builds the runner in build/release first, as `make run` builds the
# game. Run from anywhere in the checkout: sh scripts/make_pictures.sh
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$top" -B "$top/build/release" -DCMAKE_BUILD_TYPE=Release -DVELTRICK_TESTS=ON >/dev/null
cmake --build "$top/build/release" -j "$(nproc)" --target veltrick-scenario >/dev/null
snaps=$(mktemp -d)
trap 'rm -rf "$snaps"' EXIT
QT_QPA_PLATFORM=offscreen "$top/build/release/tools/scenario/veltrick-scenario" --gui --snaps "$snaps" \
    "$top/tests/gui/pictures.vsc"
mkdir -p "$top/docs/pictures"
cp "$snaps/career-frmMain.png" "$top/docs/pictures/career.png"
cp "$snaps/match-frmMatch.png" "$top/docs/pictures/match.png"
echo "wrote docs/pictures/career.png and docs/pictures/match.png"
