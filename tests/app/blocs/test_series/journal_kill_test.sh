#!/bin/bash
# Kills journal_kill_child with SIGKILL at random moments, again and again;
# each new run first checks that the store's file is sound and that every
# commit the killed runs reported is in the answer journal, then answers on.
# A last run only checks.
#
#   journal_kill_test.sh <journal_kill_child> <kills> [<longest run in ms>]
set -u
child=$1
kills=$2
longest=${3:-400}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
store=$work/store/preferences.sqlite
report=$work/reported

for ((run = 1; run <= kills; run++)); do
    "$child" "$store" "$report" 2>"$work/errors" &
    pid=$!
    sleep "$(awk -v r="$RANDOM" -v longest="$longest" 'BEGIN { printf "%.3f", (20 + r % longest) / 1000 }')"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    status=$?
    # 137: killed, as meant. Anything else: the run stopped by itself.
    if [ "$status" -ne 137 ]; then
        echo "run $run ended by itself with status $status:"
        cat "$work/errors"
        exit 1
    fi
done
if ! "$child" "$store" "$report" --verify; then
    echo "the last check failed"
    exit 1
fi
echo "kills: $kills, commits reported: $(grep -c '^committed ' "$report")"
