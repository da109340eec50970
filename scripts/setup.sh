#!/usr/bin/env bash
# Installs every Debian package the project needs, only those that are missing.
# Safe to run again: when nothing is missing it does nothing but check.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # Qt 6 (Quick with Controls/Material, Network, WebSockets, Charts, Test, LinguistTools)
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-websockets-dev qt6-charts-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-translations-l10n libqt6svg6
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtquick-dialogs
  qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtqml-models qml6-module-qtquick-shapes
  qml6-module-qtcharts qml6-module-qttest qml6-module-qt-labs-platform
  # the kitchen's chime for arriving orders (Qt Multimedia's sound effects)
  qt6-multimedia-dev qml6-module-qtmultimedia
  # libraries
  qcoro-qt6-dev libsimdjson-dev libsqlite3-dev sqlite3 libssl-dev openssl nlohmann-json3-dev libzip-dev
  libboost-dev libboost-system-dev
  # several hive-server instances sharing rooms (the client library, and the server for the tests)
  libhiredis-dev redis-server
  # WebRTC engine (run time and headers of the core and base plugins)
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-nice
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # where a device that does not end was hanging (the device tests print its threads)
  gdb
  # a browser as a peer of the device links (tests/webrtc/tst_browser_peer_e2e)
  chromium
  # fonts for every catalogue language, and a display for screenshots
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji xvfb xauth
  # the app's icon set: Material Icons (Apache-2.0), copied into Tablebee.Common at build time
  fonts-material-design-icons-iconfont
  # the fuzzer (scripts/fuzz.sh): Clang with its libFuzzer and sanitizer runtimes
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# Node.js runs the interop peers; the machine's own Node is used when there is one.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  missing+=(nodejs npm)
fi

SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "setup: all Debian packages present"
fi

# The WebRTC engine's headers (pkg-config module gstreamer-webrtc-1.0). Debian ships them in
# libgstreamer-plugins-bad1.0-dev, whose dependencies come to about 160 packages and 1 GB (the
# development files of OpenCV among them) for a dozen headers. So, unless the system has that
# package, only its own .deb is fetched and unpacked into .deps/gst-webrtc (git-ignored, kept
# between runs): CMake takes the headers from there and links the runtime library that the
# installed libgstreamer-plugins-bad1.0-0 already provides. Headers and library must be of one
# release, so the exact version of the installed runtime is asked for and checked on the .deb.
if ! pkg-config --exists gstreamer-webrtc-1.0; then
  runtime_version="$(dpkg-query -W -f='${Version}' libgstreamer-plugins-bad1.0-0)"
  deps="$root/.deps/gst-webrtc"
  if [[ "$(cat "$deps/version" 2>/dev/null)" != "$runtime_version" ]]; then
    echo "setup: unpacking the headers of libgstreamer-plugins-bad1.0-dev $runtime_version into $deps"
    rm -rf "$deps"
    mkdir -p "$deps"
    package="libgstreamer-plugins-bad1.0-dev=$runtime_version"
    if ! (cd "$deps" && apt-get download -q "$package"); then
      $SUDO apt-get update -q
      if ! (cd "$deps" && apt-get download -q "$package"); then
        # The installed runtime is older than the archive's: bring it up to the archive's
        # release, whose headers are there.
        echo "setup: $package is not in the archive any more; upgrading the runtime"
        $SUDO apt-get install -y -q --no-install-recommends --only-upgrade \
          libgstreamer-plugins-bad1.0-0 gstreamer1.0-plugins-bad
        runtime_version="$(dpkg-query -W -f='${Version}' libgstreamer-plugins-bad1.0-0)"
        (cd "$deps" && apt-get download -q "libgstreamer-plugins-bad1.0-dev=$runtime_version")
      fi
    fi
    deb=("$deps"/libgstreamer-plugins-bad1.0-dev_*.deb)
    deb_version="$(dpkg-deb -f "${deb[0]}" Version)"
    if [[ "$deb_version" != "$runtime_version" ]]; then
      echo "setup: libgstreamer-plugins-bad1.0-dev is $deb_version, the installed runtime $runtime_version" >&2
      exit 1
    fi
    dpkg-deb -x "${deb[0]}" "$deps/root"
    echo "$runtime_version" >"$deps/version"
  fi
fi

# npm packages used only by the interop tests and benches: every folder under tests/ and
# bench/ with a lock file gets exactly what its lock file names.
for lock in "$root"/tests/*/package-lock.json "$root"/bench/*/package-lock.json; do
  [[ -f "$lock" ]] || continue
  dir="$(dirname "$lock")"
  if [[ ! -d "$dir/node_modules" || "$lock" -nt "$dir/node_modules" ]]; then
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
    touch "$dir/node_modules"
  fi
done
