#!/bin/sh
# The reading commands never write the databases: they run while another program holds a
# write transaction on personal.dbm, leave every file byte for byte as it was, and a journal
# left by a killed writer is rolled back rather than reported as "attempt to write a
# readonly database".
# usage: ReadOnlyCommands.sh ORVELAN_CLI PROGRAM_FOLDER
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

prague="--lat 50.0875 --lon 14.4214"
run_all() {
    "$cli" chart --jd 2451545.0 $prague >/dev/null || fail "chart: status $?"
    "$cli" sun --date 2000-06-21 --zone 2 $prague >/dev/null || fail "sun: status $?"
    "$cli" crossing --object 1 --longitude 0 --jd 2451624.5 >/dev/null || fail "crossing: status $?"
    "$cli" places --search Wien --limit 1 >/dev/null || fail "places: status $?"
    "$cli" zone --place 479 --date 2024-07-01T12:00 >/dev/null || fail "zone: status $?"
}

before=$(cat "$dir"/*.dbm | md5sum)
run_all
[ "$(cat "$dir"/*.dbm | md5sum)" = "$before" ] || fail "a command changed a database file"

# Another program holds a write transaction for longer than the busy timeout.
fifo=$dir/hold
mkfifo "$fifo"
sqlite3 "$dir/personal.dbm" <"$fifo" >/dev/null &
holder=$!
exec 3>"$fifo"
echo "BEGIN IMMEDIATE; UPDATE Sets SET Value = Value WHERE Klic = 'jazyk';" >&3
sleep 1
run_all
echo "ROLLBACK;" >&3
exec 3>&-
wait $holder

# A writer killed in the middle of a transaction: the commands read the committed data.
sqlite3 "$dir/personal.dbm" <"$fifo" >/dev/null &
writer=$!
exec 3>"$fifo"
echo "PRAGMA cache_size = 2; BEGIN; UPDATE Mista SET NazevEN = 'Torn', NazevCZ = 'Torn', NazevSK = 'Torn';" >&3
echo "SELECT count(*) FROM Mista;" >&3
sleep 2
kill -9 $writer
wait $writer 2>/dev/null
exec 3>&-
[ -s "$dir/personal.dbm-journal" ] || fail "the killed writer left no journal"
out=$("$cli" places --search Praha --limit 1 2>&1) || fail "places after a killed writer: $out"
case $out in *Prague*) ;; *) fail "places after a killed writer: $out" ;; esac
"$cli" zone --place 479 --date 2024-07-01T12:00 >/dev/null || fail "zone after a killed writer"
[ -e "$dir/personal.dbm-journal" ] && fail "the journal was not rolled back"
[ "$failures" = 0 ] && echo "ok"
[ "$failures" = 0 ]
