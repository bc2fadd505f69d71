#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it without installing it: the files a desktop
# needs are in it, its dependencies name the two libraries the programs open rather than link,
# and lintian finds no error (warnings are shown).
# Usage: scripts/check-deb.sh [BUILD_DIR [PACKAGE_DIR]]
#   PACKAGE_DIR keeps the package (scripts/build-deb.sh installs it from there); without it the
#   package is made in a temporary folder and removed.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$(cd "${1:-$ROOT/build}" && pwd)"
APP_ID=example.dunmere.Vantrel
if [ -n "${2:-}" ]; then
    PACKAGE_DIR="$2"
    rm -rf "$PACKAGE_DIR"
    mkdir -p "$PACKAGE_DIR"
else
    PACKAGE_DIR="$(mktemp -d "${TMPDIR:-/tmp}/vantrel-deb.XXXXXX")"
    trap 'rm -rf "$PACKAGE_DIR"' EXIT
fi

if ! cpack --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$PACKAGE_DIR" >"$PACKAGE_DIR/cpack.log" 2>&1; then
    cat "$PACKAGE_DIR/cpack.log"
    echo "FAIL cpack"
    exit 1
fi
deb="$(ls "$PACKAGE_DIR"/vantrel_*.deb)"
echo "package: $deb"

failures=0
contents="$(dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's#^\./#/#')"
expected=(/usr/bin/vantrel-report /usr/share/mime/packages/$APP_ID.xml
          /usr/share/icons/hicolor/scalable/apps/$APP_ID.svg
          /usr/share/icons/hicolor/48x48/apps/$APP_ID.png /usr/share/man/man1/vantrel-report.1.gz
          /usr/share/bash-completion/completions/vantrel-report /usr/share/doc/vantrel/copyright
          /usr/share/doc/vantrel/changelog.gz)
# A build without the window packages the tool alone.
if [ -x "$BUILD_DIR/vantrel" ]; then
    expected+=(/usr/bin/vantrel /usr/share/applications/$APP_ID.desktop
               /usr/share/metainfo/$APP_ID.metainfo.xml /usr/share/man/man1/vantrel.1.gz)
fi
missing=()
for file in "${expected[@]}"; do grep -qxF "$file" <<<"$contents" || missing+=("$file"); done
if [ ${#missing[@]} -eq 0 ]; then echo "PASS contents (${#expected[@]} files)"; else
    echo "FAIL contents, missing: ${missing[*]}"; failures=$((failures + 1)); fi

depends="$(dpkg-deb --field "$deb" Depends)"
if grep -q 'libxslt1\.1 (>= ' <<<"$depends" && grep -q 'libxlsxwriter[0-9]* (>= ' <<<"$depends" &&
    grep -q 'libxml2' <<<"$depends"; then
    echo "PASS Depends: $depends"
else
    echo "FAIL Depends lacks an opened library or libxml2: $depends"
    failures=$((failures + 1))
fi

# Errors fail; warnings are shown.
if lintian --fail-on error --tag-display-limit 0 "$deb"; then echo "PASS lintian"; else
    echo "FAIL lintian"; failures=$((failures + 1)); fi

[ $failures -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "package checked"
