#!/bin/bash
# One file served by a local vsftpd (anonymous, read-only, on 127.0.0.1): Vorla's ftp:// task
# against aria2 and curl, each over one connection, in turn run by run, and beside them Vorla's
# task of the same file from a local nginx over HTTP on one connection (`http-task -c1`), whose
# peak memory an FTP task should not pass. Every program is timed from its launch: the others to
# their exit, Vorla to its file and to its completed task.
# Environment: SIZE_MIB (default 1024), RUNS (default 3), DISK_TMP (a folder on disk to work in
# instead of /dev/shm, so that the downloads write to a disk), VORLA_DRIVER, BASE_DRIVER (another
# build timed in the same runs), KEEP_TMP.
source "$(dirname "$0")/lib.sh"

SIZE_MIB=${SIZE_MIB:-1024}

need vsftpd vsftpd
need nginx nginx
need aria2c aria2
need curl curl
need "$PY" python3
find_driver
bench_init ftp-local $((SIZE_MIB * 2 + 64)) "${DISK_TMP:-}"

mkdir -p "$BENCH_TMP/ftp/empty" "$BENCH_TMP/pub" "$BENCH_TMP/down" "$BENCH_TMP/logs"
chmod 755 "$BENCH_TMP/pub"
SAVE=$BENCH_TMP/down/data.bin
SOURCE=$BENCH_TMP/pub/data.bin

# start_vsftpd ROOT: sets FTP_PORT. The server has its own configuration and logs under
# $BENCH_TMP/ftp, serves ROOT to anonymous users only, read-only, listens on 127.0.0.1 alone and
# stays in the foreground, so the clean-up ends it.
start_vsftpd() {
    local root=$1 dir=$BENCH_TMP/ftp account
    FTP_PORT=$(free_port)
    # As root it runs each session as the account Debian's package made for it; else as the user.
    if [[ $(id -u) -eq 0 ]]; then
        account="ftp_username=ftp"
    else
        account="run_as_launching_user=YES"
    fi
    cat >"$dir/vsftpd.conf" <<EOF
listen=YES
listen_ipv6=NO
listen_address=127.0.0.1
listen_port=$FTP_PORT
background=NO
anonymous_enable=YES
no_anon_password=YES
anon_root=$root
local_enable=NO
write_enable=NO
connect_from_port_20=NO
pasv_enable=YES
dirmessage_enable=NO
secure_chroot_dir=$dir/empty
seccomp_sandbox=NO
$account
xferlog_enable=YES
xferlog_std_format=NO
vsftpd_log_file=$dir/vsftpd.log
EOF
    vsftpd "$dir/vsftpd.conf" >"$dir/stdout" 2>&1 &
    BENCH_PIDS+=($!)
    wait_port "$FTP_PORT"
}

make_random_file "$SOURCE" "$SIZE_MIB"
start_vsftpd "$BENCH_TMP/pub"
URL="ftp://127.0.0.1:$FTP_PORT/data.bin"
start_nginx nginx "$BENCH_TMP/pub"
HTTP_URL="http://127.0.0.1:$NGINX_PORT/data.bin"
BYTES=$(stat -c %s "$SOURCE")
log "serving $URL and $HTTP_URL ($SIZE_MIB MiB); $RUNS runs per tool"

# faults PREFIX: the minor page faults of the run logged under PREFIX.
faults() {
    time_field "$1" minflt
}

for run in $(seq 1 "$RUNS"); do
    run_vorla ftp "$run" "$URL" "$SAVE"
    record ftp "vorla-driver" "$run" "$V_FILE" "$BYTES" "$V_TASK" \
        "main_s=$V_MAIN,queue_s=$V_QUEUE,minflt=$(faults "$V_PREFIX")"

    if [[ -n "${BASE_DRIVER:-}" ]]; then
        RUN_DRIVER=$BASE_DRIVER RUN_TAG=base run_vorla ftp "$run" "$URL" "$SAVE"
        record ftp "base-driver" "$run" "$V_FILE" "$BYTES" "$V_TASK" \
            "main_s=$V_MAIN,queue_s=$V_QUEUE,minflt=$(faults "$V_PREFIX")"
    fi

    RUN_TAG=http run_vorla ftp "$run" "$HTTP_URL" "$SAVE" --connections 1
    record ftp "http-task -c1" "$run" "$V_FILE" "$BYTES" "$V_TASK" \
        "main_s=$V_MAIN,queue_s=$V_QUEUE,minflt=$(faults "$V_PREFIX")"

    rm -f "$SAVE"
    timed "$BENCH_TMP/logs/ftp-aria2-$run" aria2c -q -x1 -s1 --file-allocation=trunc --allow-overwrite=true \
        --auto-file-renaming=false -d "$BENCH_TMP/down" -o data.bin "$URL" || die "aria2c failed"
    check_same "$SOURCE" "$SAVE"
    record ftp "aria2c -x1" "$run" "$T_WALL" "$BYTES" "" "minflt=$(faults "$BENCH_TMP/logs/ftp-aria2-$run")"

    rm -f "$SAVE"
    timed "$BENCH_TMP/logs/ftp-curl-$run" curl -sS --fail -o "$SAVE" "$URL" || die "curl failed"
    check_same "$SOURCE" "$SAVE"
    record ftp "curl" "$run" "$T_WALL" "$BYTES" "" "minflt=$(faults "$BENCH_TMP/logs/ftp-curl-$run")"
    rm -f "$SAVE"
done

print_table "ftp-local: $SIZE_MIB MiB from vsftpd (and over HTTP from nginx) on 127.0.0.1, one connection each, data in $(dirname "$BENCH_TMP")"
echo "Every figure from the program's launch: main_s, Vorla's main reached; queue_s, the task handed to"
echo "the engine; minflt, the minor page faults of the whole run (memory touched anew)."
