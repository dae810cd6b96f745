#!/bin/sh
# The report commands on a copy of the program folder with a small interpretation set of
# their own: the keys asked for, the report in text and HTML, the set chosen by option and
# by the setting "Sada", and bad input.
# usage: ReportCommands.sh ORVELAN_CLI PROGRAM_FOLDER
set -u
cli=$1
from=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$cli" "$dir/orvelan-cli"
for f in personal program texty kelt color; do cp "$from/$f.dbm" "$dir/"; done
cli=$dir/orvelan-cli
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
has() { printf '%s' "$1" | grep -q -- "$2"; }

# Prague, 2000-01-01 12:00 UT: the Sun in Capricorn (10) in house IX, the Moon in Scorpio
# (8), 57 degrees apart (a sextile); the first cusp in Taurus (2).
chart="--jd 2451545.0 --lat 50.0875 --lon 14.4214 --house 1"
zeros=$(printf '%0193d' 0)
sun_moon="--objects 11$zeros --aspect-kinds 11111000000000000000"

sqlite3 "$dir/texty.dbm" <<'SQL'
INSERT INTO Sady (Nazev, Popis, Tbl) VALUES ('Fixture', 'test set', 'Fixture');
CREATE TABLE Fixture (Typ integer, Planeta1 integer, Znameni1 integer, Dum1 integer, Aspekt integer,
  Planeta2 integer, Znameni2 integer, Dum2 integer, Titul char(255), Vyklad text);
INSERT INTO Fixture VALUES (1, 1, 10, 0, 0, 0, 0, 0, 'Sun in Capricorn', 'Patient <work> & duty.');
INSERT INTO Fixture VALUES (1, 1, 0, 0, 2, 2, 0, 0, 'Sun sextile Moon', 'Will and feeling agree.');
SQL

# The keys: header, the Sun in its sign and house, the pair, the twelve cusps.
keys=$("$cli" report-keys $chart $sun_moon) || fail "report-keys: status $?"
[ "$(printf '%s\n' "$keys" | head -1)" = "$(printf 'section\ttyp\tp1\tz1\td1\ta\tp2\tz2\td2')" ] || fail "report-keys header: $keys"
has "$keys" "$(printf '^object\t1\t1\t10\t9\t0\t0\t0\t0$')" || fail "report-keys: the Sun's key: $keys"
has "$keys" "$(printf '^aspect\t1\t1\t10\t9\t2\t2\t8\t')" || fail "report-keys: the Sun-Moon sextile: $keys"
has "$keys" "$(printf '^cusp\t1\t31\t2\t0\t0\t0\t0\t0$')" || fail "report-keys: cusp I: $keys"
[ "$(printf '%s\n' "$keys" | grep -c '^cusp')" = 12 ] || fail "report-keys: not twelve cusps"
[ "$(printf '%s\n' "$keys" | wc -l)" = 16 ] || fail "report-keys: keys of objects other than the Sun and the Moon: $keys"

# Unknown time: the house is unknown everywhere and no cusp is asked for.
keys=$("$cli" report-keys $chart $sun_moon --unknown-time) || fail "report-keys --unknown-time: status $?"
has "$keys" "$(printf '^object\t1\t1\t10\t13\t')" || fail "unknown time: the Sun's house is not 13: $keys"
has "$keys" '^cusp' && fail "unknown time: cusps asked for"

# The report in English from the fixture set.
sqlite3 "$dir/personal.dbm" "DELETE FROM Sets WHERE Klic IN ('jazyk', 'Sada'); INSERT INTO Sets (Klic, Value) VALUES ('jazyk', '2');"
report=$("$cli" report $chart $sun_moon --set Fixture --name Eva 2>/dev/null) || fail "report: status $?"
has "$report" "Name: Eva" || fail "report: no header: $report"
has "$report" "^Sun in Capricorn$" || fail "report: no Sun text: $report"
has "$report" "^Patient <work> & duty.$" || fail "report: the text is not as stored: $report"
has "$report" "^Sun sextile Moon$" || fail "report: no pair text: $report"
has "$report" "^No text for: Moon in Scorpio" || fail "report: no line for the Moon's missing text: $report"
[ "$(printf '%s\n' "$report" | grep -c '^No text for: house ')" = 12 ] || fail "report: not twelve missing cusp lines"

html=$("$cli" report $chart $sun_moon --set Fixture --format html 2>/dev/null) || fail "report html: status $?"
has "$html" '^<!DOCTYPE html>' || fail "report html: no page"
has "$html" 'Patient &lt;work&gt; &amp; duty.' || fail "report html: text not escaped: $html"

# The current set from the setting.
sqlite3 "$dir/personal.dbm" "INSERT INTO Sets (Klic, Value) VALUES ('Sada', 'Fixture');"
report=$("$cli" report $chart $sun_moon 2>/dev/null) || fail "report with Sada: status $?"
has "$report" "^Sun in Capricorn$" || fail "report with Sada: not the fixture set"

# Bad input: exit 2, one line on stderr, nothing on stdout.
bad() {
    out=$("$cli" "$@" 2>"$dir/err")
    rc=$?
    [ "$rc" = 2 ] || fail "$*: status $rc instead of 2"
    [ -z "$out" ] || fail "$*: output on bad input"
    [ "$(wc -l <"$dir/err")" = 1 ] || fail "$*: not one line on stderr: $(cat "$dir/err")"
}
bad report $chart --set Nonexistent
bad report $chart --set 'Fixture"; DROP TABLE Sady; --'
bad report $chart --set Fixture --format pdf
bad report $chart --objects 101
bad report-keys $chart --aspect-kinds 1111
bad report-keys --jd 2451545.0 --lon 14
sqlite3 "$dir/texty.dbm" "SELECT count(*) FROM Sady WHERE Tbl = 'Fixture';" | grep -q '^1$' || fail "Sady changed"

[ "$failures" = 0 ] && echo "ok"
[ "$failures" = 0 ]
