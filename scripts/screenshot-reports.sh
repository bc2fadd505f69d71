#!/usr/bin/env bash
# Renders a few report pages with `vantrel-report --html` and photographs each with headless
# Chromium, so that the tables, header cells and row colours can be looked at without the window.
#
#   scripts/screenshot-reports.sh [BUILD_DIR] [OUT_DIR] [LANGUAGE]
#
# BUILD_DIR defaults to build/, OUT_DIR to a new folder under /tmp, LANGUAGE (en, fr, de, ru) to
# en. The result and fee-summary pages are photographed at the width of their view in the window
# (346 px, less a scroll bar), the others at 1100 px. The pages (.htm, in the
# character set their meta element names, as an HTML export writes them) and the screenshots
# (.png) are left in OUT_DIR. Message pages link their style sheet through "res://", which a
# plain browser cannot resolve: their copies for the browser carry ABOUT_CSS inline instead.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$(mktemp -d /tmp/vantrel-shots.XXXXXX)}
language=${3:-en}
tool=$build/vantrel-report
css=$root/src/resources/stylesheets/ABOUT_CSS.css
mkdir -p "$out"

if [[ ! -x $tool ]]; then
    echo "screenshot-reports: $tool not found; build first" >&2
    exit 1
fi

browser=$(command -v chromium || command -v chromium-browser || true)
if [[ -z $browser ]]; then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo=sudo
    $sudo apt-get update
    $sudo apt-get install -y chromium
    browser=$(command -v chromium)
fi

# A loan with fees that fall on the same dates: monthly, quarterly (pro rata at the end),
# yearly and financed, and a one-time fee.
loan=$out/fees.crd
cat >"$loan" <<'EOF'
<?xml version="1.0" encoding="windows-1252"?>
<?xml-stylesheet type="text/xsl" href="/RT_HTML/EN_PRINT_RESULT_XSL"?>
<credit>
<out_params>
<param id="Currency" name="Currency" value="EUR - Euro" progvalue="EUR" />
<param id="BaseValue" name="Purchase price (EUR)" value="  24000,00" progvalue="" />
<param id="RelativeNumber" name="Down payment (%)" value="     10,00" progvalue="" />
<param id="InitialValue" name="Down payment (EUR)" value="   2400,00" progvalue="-1" />
<param id="" name="Loan amount (EUR)" value="  21600,00" progvalue="" />
<param id="MaturityOfLoan" name="Loan term (months)" value="2 years 0 months (24 months)" progvalue="24" />
<param id="LoanInterestRate" name="Annual interest rate (%)" value="     11,50" progvalue="" />
<param id="LoanDisbursementMode" name="Loan payment type" value="Annuity" progvalue="0" />
<param id="CreditDate" name="Start date of loan" value="15.1.2026" progvalue="" />
</out_params>
<commissions>
<commission Name="Fee for application review" Id="0" PaymentPeriod="0" PaymentBind="0" ShortLastPeriod="0" AddToCreditSize="0" ValueType="0" Currency="EUR"><type1 AbsValue="    100,00"/></commission>
<commission Name="Fee for service loan account" Id="1" PaymentPeriod="1" PaymentBind="0" ShortLastPeriod="0" AddToCreditSize="0" ValueType="0" Currency="EUR"><type1 AbsValue="     15,00"/></commission>
<commission Name="Life insurance" Id="2" PaymentPeriod="2" PaymentBind="1" ShortLastPeriod="1" AddToCreditSize="0" ValueType="1" Currency="EUR"><type2 RelBaseValue="1" RelValue="      0,50" /></commission>
<commission Name="Property Insurance" Id="3" PaymentPeriod="4" PaymentBind="0" ShortLastPeriod="0" AddToCreditSize="1" ValueType="1" Currency="EUR"><type2 RelBaseValue="3" RelValue="      1,00" RelMaxValue="    500,00" /></commission>
</commissions>
</credit>
EOF

common=(--lang "$language" --decimal-separator . --date-separator / --short-date-format dd/mm/yyyy
        --start 2026-01-15)

# name, then the tool's arguments. A failed calculation still writes its error page (status 2).
render() {
    local name=$1
    shift
    local status=0
    "$tool" "${common[@]}" --html "$@" -o "$out/$name.htm" 2>/dev/null || status=$?
    if [[ $status -ne 0 && $status -ne 2 ]]; then
        echo "screenshot-reports: $name: vantrel-report exited with $status" >&2
        return 1
    fi
}

render result "$loan" --document result
render commission "$loan" --document commission
render schedule "$loan" --document schedule --group 12
render fees "$loan" --document fees
render variants "$loan" --document variants --variant-period 2
render print "$loan" --document print:PRINT_XSL --group 3
render about --document about
render error --down-percent 100 --document result
render no-fees --document fees
render charts "$loan" --document chart
render early "$loan" --document early --extra 2026-06-20:3000 \
    --extra-every 3:2026-09-15:500:payment

missing=0
for page in "$out"/*.htm; do
    name=$(basename "$page" .htm)
    [[ $name == *.browser ]] && continue  # a copy from an earlier run
    shown=$out/$name.browser.htm
    if grep -q 'rel="STYLESHEET"' "$page"; then
        # The message page's <LINK href="res://..."> becomes the style sheet itself.
        CSS=$(cat "$css") perl -0pe 's{<LINK href="res://[^"]*" type="text/css" rel="STYLESHEET">}{<STYLE type="text/css">$ENV{CSS}</STYLE>}' \
            "$page" >"$shown"
    else
        cp "$page" "$shown"
    fi
    profile=$(mktemp -d /tmp/vantrel-chromium.XXXXXX)
    width=1100
    [[ $name == result || $name == commission ]] && width=330
    height=900
    [[ $name == charts ]] && height=1050  # the three charts, one below the other
    flags=(--headless --disable-gpu --disable-background-networking --disable-component-update
           --disable-sync --no-first-run --user-data-dir="$profile" --window-size="$width,$height"
           --screenshot="$out/$name.png")
    [[ $(id -u) -eq 0 ]] && flags+=(--no-sandbox)
    "$browser" "${flags[@]}" "file://$shown" >/dev/null 2>&1 || true
    rm -rf "$profile"
    if [[ -s $out/$name.png ]]; then
        echo "$out/$name.png"
    else
        echo "screenshot-reports: no screenshot for $name" >&2
        missing=1
    fi
done
exit $missing
