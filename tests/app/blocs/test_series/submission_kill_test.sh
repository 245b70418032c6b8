#!/bin/bash
# Reliability trials of the submission against the demo platform: each
# trial submits one attempt of a test of its own while the platform cuts the
# upload's presigned-URL request, loses the end request's reply after taking
# it (a closed connection or a stall past the client's timeout), or fails it
# with 500; the child is killed with SIGKILL at a random moment, the
# fault is lifted and the child started again on the same store until it
# shows the result. Each trial must end with exactly one accepted end
# request and the submitted answers read back from the uploaded file.
#
#   submission_kill_test.sh <lindmar-platform> <submission_kill_child> <trials> [<longest run in ms>]
set -u
platform=$1
child=$2
trials=$3
longest=${4:-1500}
work=$(mktemp -d)
"$platform" --port 0 >"$work/platform.out" 2>"$work/platform.log" &
platform_pid=$!
trap 'kill $platform_pid 2>/dev/null; wait $platform_pid 2>/dev/null; rm -rf "$work"' EXIT
for ((wait = 0; wait < 100; wait++)); do
    origin=$(sed -n 's|^lindmar-platform listening on \(http://[^/]*\)/.*|\1|p' "$work/platform.out")
    [ -n "$origin" ] && break
    sleep 0.1
done
[ -n "$origin" ] || { echo "the platform did not start"; cat "$work/platform.log"; exit 1; }

# The end request's reply is lost twice over: the connection closes after
# the platform took it (drop), or the answer comes past the client's timeout
# (slow).
faults=("" "post/generateTencentPresignedUrl=drop" "Test_Series/end_test_attemptv4=drop"
    "Test_Series/end_test_attemptv4=slow" "Test_Series/end_test_attemptv4=500")
for ((trial = 1; trial <= trials; trial++)); do
    test_id=$((80000 + trial))
    store=$work/store-$trial/preferences.sqlite
    fault=${faults[$((trial % ${#faults[@]}))]}
    if [ -n "$fault" ]; then
        curl -s -X POST "$origin/control/fault?path=${fault%=*}&kind=${fault#*=}" >/dev/null
    fi
    "$child" "$origin" "$store" "$test_id" >"$work/out" 2>>"$work/errors" &
    pid=$!
    sleep "$(awk -v r="$RANDOM" -v longest="$longest" 'BEGIN { printf "%.3f", (20 + r % longest) / 1000 }')"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    curl -s -X DELETE "$origin/control/fault" >/dev/null
    if ! grep -q "^result $test_id " "$work/out"; then
        if ! "$child" "$origin" "$store" "$test_id" >"$work/out" 2>>"$work/errors"; then
            echo "trial $trial ($fault): the restarted child failed"
            tail -20 "$work/errors"
            exit 1
        fi
    fi
    accepted=$(grep -c "^attempt recorded: test $test_id " "$work/platform.log")
    if [ "$accepted" -ne 1 ]; then
        echo "trial $trial ($fault): $accepted end requests accepted"
        exit 1
    fi
done
echo "trials: $trials, each with one accepted end request and its answers intact"
