#!/usr/bin/env bash
# mq418 beside srec_cat: "mq418 check" on a full 124 KiB interface image against
# "srec_cat FILE -intel -o /dev/null -binary" on the same file, whole process, the median of
# RUNS runs each (goal: mq418 at most 0.3 x srec_cat); then the peak memory (maximum resident
# set) of "mq418 update-interface" on that image against the simulated instrument (goal: at
# most 10 MB).
#
#   bench/cli_check_vs_srec_cat.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-21}
mq418="$build/mq418"
[ -x "$mq418" ] || { echo "no $mq418: build the mq418 target first" >&2; exit 2; }
command -v srec_cat >/dev/null || { echo "srec_cat missing (scripts/deps.sh installs srecord)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time missing (scripts/deps.sh installs time)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
image="$work/full.hex"
# 0x1000..0x1FFFF: every byte of the interface's area, 16 bytes a record, as build tools write it.
srec_cat -generate 0x1000 0x20000 -repeat-string "MQ-418 interface firmware " \
    -o "$image" -intel -address-length=4 -obs=16
"$mq418" check "$image" >/dev/null

# Median wall time of a command in microseconds, over $runs runs.
median_us() {
    local times=()
    for ((i = 0; i < runs; i++)); do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n "$((runs / 2 + 1))p"
}

# Processor time (user + system) of a command per run in microseconds, averaged over $runs
# runs in a subshell whose children's times "times" reports; steadier than wall time on a
# machine others are using.
cpu_us() {
    (
        for ((i = 0; i < runs; i++)); do "$@" >/dev/null 2>&1; done
        times >"$work/times"  # a builtin in this shell: the times of its children
        tail -1 "$work/times" | awk -v n="$runs" '{
            split($1, u, /[ms]/); split($2, s, /[ms]/);
            printf "%d\n", ((u[1] * 60 + u[2]) + (s[1] * 60 + s[2])) * 1e6 / n }'
    )
}

mq=$(median_us "$mq418" check "$image")
srec=$(median_us srec_cat "$image" -intel -o /dev/null -binary)
mq_cpu=$(cpu_us "$mq418" check "$image")
srec_cpu=$(cpu_us srec_cat "$image" -intel -o /dev/null -binary)
echo "image: $(stat -c %s "$image") bytes of Intel HEX, 126976 bytes of data"
printf 'mq418 check:       wall median %6d us, processor %6d us per run (%d runs)\n' "$mq" "$mq_cpu" "$runs"
printf 'srec_cat -binary:  wall median %6d us, processor %6d us per run (%d runs)\n' "$srec" "$srec_cpu" "$runs"
awk -v a="$mq" -v b="$srec" -v c="$mq_cpu" -v d="$srec_cpu" 'BEGIN {
    printf "ratio:             %.2f x srec_cat by wall time, %.2f x by processor time (goal <= 0.30)\n", a / b, c / d }'

peak=$(/usr/bin/time -f %M "$mq418" --simulate --yes update-interface "$image" 2>&1 >/dev/null | tail -1)
awk -v k="$peak" 'BEGIN { printf "update-interface --simulate: peak memory %d KiB = %.1f MB (goal <= 10 MB)\n", k, k / 1024 }'
