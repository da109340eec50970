#!/usr/bin/env bash
# qmllint over every QML file of our modules (src/), with the settings of .qmllint.ini and the
# module folder of a build (its qmldir and type files) as import path. Fails on any warning.
# Usage: scripts/qmllint.sh [BUILD_DIR]   (default: build-test; the build must have run)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build-test}" && pwd)"
qmllint="${QMLLINT:-/usr/lib/qt6/bin/qmllint}"

if [[ ! -d "$build/qml/Tablebee" ]]; then
  echo "qmllint: no QML modules in $build/qml; build the app first" >&2
  exit 2
fi

cd "$root"
mapfile -t files < <(find src -name '*.qml' | sort)
# qmllint prints each finding with its source line; the exit status says whether any had the
# level "warning".
if ! "$qmllint" -I "$build/qml" "${files[@]}"; then
  echo "qmllint: warnings in our QML (see above)" >&2
  exit 1
fi
echo "qmllint: ${#files[@]} files clean"
