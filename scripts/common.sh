# Shared by ./run and ./test: installs what is missing from Debian's packages, then configures
# and builds into build/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${VANTREL_BUILD_DIR:-$ROOT/build}"

VANTREL_PACKAGES=(g++ cmake ninja-build pkg-config libxml2-dev libxslt1-dev
                  qt6-base-dev qt6-webengine-dev qt6-pdf-dev qt6-translations-l10n libgl-dev
                  xvfb xauth
                  libgtest-dev libgmock-dev libbenchmark-dev python3 fonts-dejavu-core
                  libreoffice-writer-nogui poppler-utils libreoffice-calc-nogui libxlsxwriter-dev
                  desktop-file-utils appstream help2man lintian librsvg2-bin bash-completion
                  dpkg-dev)

ensure_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# VANTREL_WERROR=1 in the environment makes every compiler warning an error (stated on every
# run, so that the setting does not stick in the build folder's cache).
build_vantrel() {
    local werror=OFF
    if [ "${VANTREL_WERROR:-0}" = 1 ]; then werror=ON; fi
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVANTREL_WERROR="$werror" "$@" >/dev/null
    cmake --build "$BUILD_DIR" -j "$(nproc)"
}
