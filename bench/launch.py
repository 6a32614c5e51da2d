#!/usr/bin/python3
"""Runs one command of a benchmark and notes when it was launched and when it ended.

  launch.py OUT_FILE CMD [ARGS...]

OUT_FILE gets one line, "launch=<s> exit=<s> wall_s=<s> user_s=<s> sys_s=<s> rss_kib=<KiB>
minflt=<n>": the wall clock just before the command's process is created and just after it was
reaped (the launcher's own start is outside both), its CPU time, its peak resident set and its
minor page faults (memory it touched anew). Every
program a script compares is started this way, so each is timed from the same point; the
programs' own marks of when their file was whole (the driver's "queued:" line, the plain
leecher's file_at=) are on the same clock. The exit status is the command's.
"""
import os
import signal
import sys
import time


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    out, argv = sys.argv[1], sys.argv[2:]
    launch = time.time()
    pid = os.posix_spawnp(argv[0], argv, os.environ)
    # A script that ends the launcher ends the command too.
    for sig in (signal.SIGTERM, signal.SIGINT):
        signal.signal(sig, lambda s, _f: os.kill(pid, s))
    _, status, usage = os.wait4(pid, 0)  # retried after a signal (PEP 475)
    end = time.time()
    with open(out, "w") as f:
        f.write(f"launch={launch:.6f} exit={end:.6f} wall_s={end - launch:.3f} user_s={usage.ru_utime:.3f} "
                f"sys_s={usage.ru_stime:.3f} rss_kib={usage.ru_maxrss} minflt={usage.ru_minflt}\n")
    code = os.waitstatus_to_exitcode(status)
    sys.exit(code if code >= 0 else 128 - code)


if __name__ == "__main__":
    main()
