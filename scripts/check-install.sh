#!/usr/bin/env bash
# Installs a build into a staging folder (DESTDIR) and checks what a desktop reads from it: the
# desktop entry, the AppStream metainfo, the MIME type, the icons, the man pages and the bash
# completion, each with its own validator. A validator whose tool is missing is skipped and
# named; any failure fails the script.
# Usage: scripts/check-install.sh [BUILD_DIR]
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$(cd "${1:-$ROOT/build}" && pwd)"
APP_ID=example.dunmere.Vantrel

STAGE="$(mktemp -d "${TMPDIR:-/tmp}/vantrel-stage.XXXXXX")"
trap 'rm -rf "$STAGE"' EXIT
failures=0
pass() { echo "PASS $1"; }
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
skip() { echo "SKIP $1 ($2 not installed)"; }
have() { command -v "$1" >/dev/null 2>&1; }

if ! DESTDIR="$STAGE" cmake --install "$BUILD_DIR" --prefix /usr >"$STAGE.log" 2>&1; then
    cat "$STAGE.log"
    rm -f "$STAGE.log"
    echo "FAIL cmake --install"
    exit 1
fi
rm -f "$STAGE.log"
USR="$STAGE/usr"
window=0
[ -x "$BUILD_DIR/vantrel" ] && window=1

# Every file a desktop looks for is there.
expected=(bin/vantrel-report share/mime/packages/$APP_ID.xml
          share/bash-completion/completions/vantrel-report
          share/icons/hicolor/scalable/apps/$APP_ID.svg share/doc/vantrel/copyright)
if [ $window = 1 ]; then
    expected+=(bin/vantrel share/applications/$APP_ID.desktop share/metainfo/$APP_ID.metainfo.xml
               share/man/man1/vantrel.1.gz)
fi
if have rsvg-convert; then
    for size in 16 22 24 32 48 64 128 256; do
        expected+=(share/icons/hicolor/${size}x${size}/apps/$APP_ID.png)
    done
fi
have help2man && expected+=(share/man/man1/vantrel-report.1.gz)
missing=()
for file in "${expected[@]}"; do [ -f "$USR/$file" ] || missing+=("$file"); done
if [ ${#missing[@]} -eq 0 ]; then pass "installed files (${#expected[@]})"; else
    fail "installed files, missing: ${missing[*]}"; fi

# The installed tool runs on its own, without the build folder.
if out="$("$USR/bin/vantrel-report" "$ROOT/examples/example.crd" --document result 2>&1)" &&
    grep -q "<credit>" <<<"$out"; then
    pass "installed vantrel-report computes the example loan"
else
    fail "installed vantrel-report: $out"
fi

if [ $window = 1 ]; then
    desktop="$USR/share/applications/$APP_ID.desktop"
    if have desktop-file-validate; then
        if out="$(desktop-file-validate "$desktop" 2>&1)" && [ -z "$out" ]; then
            pass desktop-file-validate
        else
            fail "desktop-file-validate: $out"
        fi
    else
        skip desktop-file-validate desktop-file-utils
    fi
    if grep -qx "MimeType=application/x-vantrel-loan;" "$desktop" &&
        grep -qx "Icon=$APP_ID" "$desktop" && grep -q "^Exec=vantrel %f$" "$desktop"; then
        pass "desktop entry opens loan files and names the icon"
    else
        fail "desktop entry: MimeType, Icon or Exec line"
    fi

    if have appstreamcli; then
        if out="$(appstreamcli validate --no-net "$USR/share/metainfo/$APP_ID.metainfo.xml" 2>&1)"; then
            pass "appstreamcli validate --no-net"
        else
            fail "appstreamcli validate --no-net: $out"
        fi
        # The metainfo, the desktop entry and the icon agree with each other.
        if out="$(appstreamcli validate-tree --no-net "$STAGE" 2>&1)"; then
            pass "appstreamcli validate-tree --no-net"
        else
            fail "appstreamcli validate-tree --no-net: $out"
        fi
    else
        skip "appstreamcli validate" appstream
    fi
fi

mime="$USR/share/mime/packages/$APP_ID.xml"
if have xmllint; then
    if out="$(xmllint --noout "$mime" 2>&1)"; then pass "xmllint MIME type"; else
        fail "xmllint MIME type: $out"; fi
else
    skip "xmllint MIME type" libxml2-utils
fi
if have update-mime-database; then
    # The database built from the package alone maps .crd files to the type.
    if out="$(XDG_DATA_DIRS="$USR/share" update-mime-database "$USR/share/mime" 2>&1)" &&
        [ -z "$out" ] &&
        grep -qx "50:application/x-vantrel-loan:\*.crd" "$USR/share/mime/globs2"; then
        pass "update-mime-database: *.crd is application/x-vantrel-loan"
    else
        fail "update-mime-database: $out"
    fi
else
    skip update-mime-database shared-mime-info
fi

if have man; then
    for page in "$USR"/share/man/man1/*.1.gz; do
        # lintian's check: groff's warnings about the page, none allowed.
        out="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
            "$page" 2>&1 >/dev/null)"
        if [ -z "$out" ] && zcat "$page" | grep -q '^\.SH DESCRIPTION'; then
            pass "man page $(basename "$page")"
        else
            fail "man page $(basename "$page"): $out"
        fi
    done
else
    skip "man page check" man-db
fi

completion="$USR/share/bash-completion/completions/vantrel-report"
if bash -n "$completion" 2>/dev/null; then pass "bash completion syntax"; else
    fail "bash completion syntax"; fi
if [ -f /usr/share/bash-completion/bash_completion ]; then
    # Completing "--lang " offers the four languages.
    out="$(bash -c "source /usr/share/bash-completion/bash_completion; source '$completion'
        COMP_WORDS=(vantrel-report --lang ''); COMP_CWORD=2; COMP_LINE='vantrel-report --lang '
        COMP_POINT=\${#COMP_LINE}; _vantrel_report vantrel-report '' --lang
        echo \${COMPREPLY[*]}" 2>&1)"
    if [ "$out" = "en fr de ru" ]; then pass "bash completion of --lang"; else
        fail "bash completion of --lang: $out"; fi
else
    skip "bash completion run" bash-completion
fi

[ $failures -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all install checks passed"
