#!/usr/bin/env bash
# Builds the Debian package of Vantrel with CPack, checks it with lintian, installs it with
# apt-get and runs the installed programs: the report tool on the example loan, the window on
# the offscreen platform, and the desktop's answers for loan-conditions files.
# Usage: scripts/build-deb.sh            (the package ends up in build/package/)
source "$(dirname "$0")/common.sh"
ensure_packages "${VANTREL_PACKAGES[@]}" dpkg-dev shared-mime-info xdg-utils file
build_vantrel
PACKAGE_DIR="$BUILD_DIR/package"
rm -rf "$PACKAGE_DIR"
cpack --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$PACKAGE_DIR"
deb="$(ls "$PACKAGE_DIR"/vantrel_*.deb)"
echo "== package: $deb"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'

echo "== lintian"
# Errors fail the build; warnings are shown.
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "lintian: no errors"

echo "== apt-get install"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$deb"

echo "== installed programs"
example="$ROOT/examples/example.crd"
/usr/bin/vantrel-report "$example" --document result >/dev/null
echo "vantrel-report: computes $example"
# The window opens the example as a double-click would and keeps running until stopped.
status=0
window_log="$PACKAGE_DIR/vantrel-window.log"
QT_QPA_PLATFORM=offscreen timeout 20 /usr/bin/vantrel "$example" >"$window_log" 2>&1 || status=$?
if [ $status -ne 124 ]; then
    cat "$window_log" >&2
    echo "vantrel stopped by itself with status $status" >&2
    exit 1
fi
echo "vantrel: ran 20 s offscreen with the example open"

echo "== desktop integration"
default="$(xdg-mime query default application/x-vantrel-loan)"
echo "xdg-mime query default application/x-vantrel-loan: $default"
[ "$default" = example.dunmere.Vantrel.desktop ]
filetype="$(xdg-mime query filetype "$example")"
echo "xdg-mime query filetype $(basename "$example"): $filetype"
[ "$filetype" = application/x-vantrel-loan ]
[ -f /usr/share/icons/hicolor/48x48/apps/example.dunmere.Vantrel.png ]
echo "icon: in the hicolor theme"
echo "== $deb built, checked and installed"
