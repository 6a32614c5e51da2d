#!/bin/bash
# Hashing speed of the file integrity verifier's workers (vorla-hashbench of BUILD, default the
# checkout's build/, or VORLA_HASHBENCH; the script builds nothing) against
# sha1sum, md5sum and openssl (MD4) on one random file in /dev/shm.
# Goal: at least 0.9 x sha1sum for SHA-1 and 0.9 x md5sum for MD5; MD4 is reported only.
# Environment: SIZE_MIB (default 1024), RUNS (default 3), BUILD, VORLA_HASHBENCH, KEEP_TMP.
source "$(dirname "$0")/lib.sh"

SIZE_MIB=${SIZE_MIB:-1024}
HASHBENCH=$(bench_program VORLA_HASHBENCH vorla-hashbench) || exit 1
need openssl openssl
need bc bc
bench_init hash $((SIZE_MIB + 64))

FILE=$BENCH_TMP/data.bin
make_random_file "$FILE" "$SIZE_MIB"

# seconds_of CMD...: wall time of one run in seconds; the digest goes to $DIGEST.
seconds_of() {
    local start end out
    start=$(date +%s.%N)
    out=$("$@") || die "$* failed"
    end=$(date +%s.%N)
    DIGEST=$out
    SECONDS_TAKEN=$(echo "$end - $start" | bc -l)
}

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

# digest_of TOOL-OUTPUT: the hex digest in a tool's output line.
digest_of() { grep -oE '[0-9a-f]{32,40}' <<<"$1" | head -1; }

declare -A OURS THEIRS NAMES
for algo in sha1 md5 md4; do
    case $algo in
        sha1) tool=(sha1sum "$FILE"); name=sha1sum ;;
        md5) tool=(md5sum "$FILE"); name=md5sum ;;
        md4) tool=(openssl dgst -md4 -provider legacy -provider default "$FILE"); name="openssl md4" ;;
    esac
    ours=() theirs=()
    for run in $(seq 1 "$RUNS"); do
        seconds_of "$HASHBENCH" "$algo" "$FILE"; ours+=("$SECONDS_TAKEN"); d1=$(digest_of "$DIGEST")
        seconds_of "${tool[@]}"; theirs+=("$SECONDS_TAKEN"); d2=$(digest_of "$DIGEST")
        [[ "$d1" == "$d2" ]] || die "$algo digests differ: vorla-hashbench $d1, $name $d2"
        log "$algo run $run: vorla-hashbench ${ours[-1]} s, $name ${theirs[-1]} s"
    done
    OURS[$algo]=$(median "${ours[@]}")
    THEIRS[$algo]=$(median "${theirs[@]}")
    NAMES[$algo]=$name
done

echo "nproc: $(nproc)"
echo "cpu: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
echo "date: $(date -u +%Y-%m-%dT%H:%M:%SZ)"
echo "file: $SIZE_MIB MiB in $(dirname "$FILE"), median of $RUNS runs"
printf '%-6s %16s %16s %8s %s\n' algo "vorla MiB/s" "tool MiB/s" ratio goal
for algo in sha1 md5 md4; do
    ours_rate=$(echo "$SIZE_MIB / ${OURS[$algo]}" | bc -l)
    tool_rate=$(echo "$SIZE_MIB / ${THEIRS[$algo]}" | bc -l)
    ratio=$(echo "$ours_rate / $tool_rate" | bc -l)
    goal="(reported only)"
    if [[ $algo != md4 ]]; then
        if (( $(echo "$ratio >= 0.9" | bc -l) )); then goal="met (>= 0.9 x ${NAMES[$algo]})"; else goal="MISSED (< 0.9 x ${NAMES[$algo]})"; fi
    fi
    printf '%-6s %16.1f %16.1f %8.2f %s\n' "$algo" "$ours_rate" "$tool_rate" "$ratio" "$goal"
done
