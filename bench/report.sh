#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Fernhollow Software
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark in BIN (the build's bin folder) and prints one table: what, measured,
# target. Reports only: a slow figure never fails the run. The memory benchmarks print their
# own tables after it.
set -uo pipefail

bin=${1:?usage: report.sh BUILD_BIN_FOLDER}
here=$(cd "$(dirname "$0")" && pwd)
results=$(mktemp)
trap 'rm -f "$results"' EXIT

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# The print server benchmarks ask a scheduler; none is asked here.
export CUPS_SERVER=${CUPS_SERVER:-/nonexistent/slabrook-bench.sock}

for program in "$bin"/bench_*; do
    name=$(basename "$program")
    case $name in
        bench_openjob_memory | bench_report_memory) continue ;;
    esac
    echo "running $name..." >&2
    # CSV: name,iterations,real_time,cpu_time,time_unit,...
    "$program" --benchmark_format=csv 2>/dev/null | tail -n +2 \
        | awk -F, -v program="$name" 'NF >= 5 { gsub(/"/, "", $1); print program "\t" $1 "\t" $3 "\t" $4 "\t" $5 "\t" $9 }' >> "$results" \
        || echo "$name failed" >&2
done

awk -F'\t' '
    function scaled(value, unit,   v) {
        v = value + 0
        if (unit == "ns") v /= 1000; else if (unit == "ms") v *= 1000; else if (unit == "s") v *= 1000000
        if (v >= 1000000) return sprintf("%.2f s", v / 1000000)
        if (v >= 1000) return sprintf("%.1f ms", v / 1000)
        return sprintf("%.2f µs", v)
    }
    FNR == NR {
        if ($0 ~ /^#/ || NF < 5) next
        key = $1 "\t" $2; order[++targets] = key; kind[key] = $3; what[key] = $4; target[key] = $5
        next
    }
    { key = $1 "\t" $2; seen[key] = 1; real[key] = $3; cpu[key] = $4; unit[key] = $5; skipped[key] = $6 == "true"; rest[++others] = key }
    END {
        printf "%-58s %14s  %s\n", "what", "measured", "target"
        for (i = 1; i <= targets; ++i) {
            key = order[i]
            shown = !(key in seen) ? "not run" : skipped[key] ? "skipped" : scaled(kind[key] == "cpu" ? cpu[key] : real[key], unit[key]) " " kind[key]
            printf "%-58s %14s  %s\n", what[key], shown, target[key] == "-" ? "" : "under " target[key]
        }
        for (i = 1; i <= others; ++i) {
            key = rest[i]
            if (key in what) continue
            split(key, part, "\t")
            printf "%-58s %14s\n", part[1] " " part[2], skipped[key] ? "skipped" : scaled(real[key], unit[key]) " real"
        }
    }' "$here/targets.tsv" "$results" | sed 's/under at most/at most/'

echo
echo "Memory to open a job (target: at most 4 times the file's size plus 64 MB):"
"$bin/bench_openjob_memory" 2>/dev/null || echo "bench_openjob_memory failed"
echo
echo "What a report adds to the open job's memory (target: flat in the row count):"
"$bin/bench_report_memory" 2>/dev/null || echo "bench_report_memory failed"
exit 0
