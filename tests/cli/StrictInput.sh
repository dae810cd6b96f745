#!/bin/sh
# orvelan-cli with input that a CMake argument list cannot carry (control characters, bytes
# that are not UTF-8): each case must end with exit status 2, nothing on stdout and exactly
# one line on stderr.
# usage: StrictInput.sh ORVELAN_CLI
cli=$1
failures=0
tab=$(printf '\t')
nl=$(printf 'x\ny'); nl=${nl%y}; nl=${nl#x}  # a lone line feed
ff=$(printf '\377')
prague="--lat 50.0875 --lon 14.4214"

check() {  # name, then the arguments
    name=$1
    shift
    out=$("$cli" "$@" 2>/tmp/orvelan-strict-err.$$)
    rc=$?
    lines=$(wc -l </tmp/orvelan-strict-err.$$)
    if [ "$rc" != 2 ] || [ -n "$out" ] || [ "$lines" != 1 ]; then
        echo "FAIL $name: status $rc, stdout \"$out\", $lines lines on stderr:"
        cat /tmp/orvelan-strict-err.$$
        failures=$((failures + 1))
    else
        echo "ok   $name: $(cat /tmp/orvelan-strict-err.$$)"
    fi
}

check "no arguments"
check "a value with a line feed" chart --jd "2451545${nl}0" $prague
check "an unknown command with a line feed" "chart${nl}sun"
check "a hexadecimal float" chart --jd 0x1p4 $prague
check "an exponent" chart --jd 2.451545e6 $prague
check "a leading space" chart --jd " 2451545.0" $prague
check "a leading tab" sun --date 2000-06-21 --zone "${tab}2" $prague
check "a trailing space" crossing --object 1 --longitude "0 " --jd 2451624.5
check "infinity" crossing --object 1 --longitude inf --jd 2451624.5
check "a whole number with a fraction" places --search Wien --limit 2.5
check "zone in 9999" zone --place 479 --date 9999-07-01T12:00
check "zone in 0000" zone --place 479 --date 0000-07-01T12:00
check "zone in 1600" zone --place 479 --date 1600-12-31T12:00
check "a search in Latin-1" places --search "$ff"
check "a search with a lone continuation byte" places --search "Wien$(printf '\200')"
check "an overlong slash" places --search "$(printf '\300\257')"
rm -f /tmp/orvelan-strict-err.$$
[ "$failures" = 0 ]
