#!/usr/bin/env bash
# Builds the Debian package of Vantrel with CPack, checks its contents and lintian
# (scripts/check-deb.sh), installs it with apt-get and runs the installed programs: the report
# tool on the example loan, the window on the offscreen platform, and the desktop's answers for
# loan-conditions files.
# Usage: scripts/build-deb.sh            (the package ends up in build/package/)
source "$(dirname "$0")/common.sh"
ensure_packages "${VANTREL_PACKAGES[@]}" shared-mime-info xdg-utils libglib2.0-bin
build_vantrel
PACKAGE_DIR="$BUILD_DIR/package"
echo "== package"
"$ROOT/scripts/check-deb.sh" "$BUILD_DIR" "$PACKAGE_DIR"
deb="$(ls "$PACKAGE_DIR"/vantrel_*.deb)"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'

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
# The installed shared MIME database itself, as GIO reads it for every file manager: without a
# desktop, xdg-mime would ask file(1) instead, which knows only XML.
filetype="$(gio info -a standard::content-type "$example" | sed -n 's/^ *standard::content-type: //p')"
echo "gio: $(basename "$example") is $filetype"
[ "$filetype" = application/x-vantrel-loan ]
[ -f /usr/share/icons/hicolor/48x48/apps/example.dunmere.Vantrel.png ]
echo "icon: in the hicolor theme"
echo "== $deb built, checked and installed"
