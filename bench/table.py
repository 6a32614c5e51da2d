#!/usr/bin/python3
"""Prints the benchmark table from the samples on stdin.

Each line: group tool run figure_s wall_s cpu_s rss_kib bytes task_s extra (tab-separated);
extra is '-' or comma-separated key=value numbers. Every column shows the median over the
runs; the ratio columns divide the group's Vorla row by the tool's row (below 1: Vorla is
faster, uses less CPU time or memory).
"""
import statistics
import sys


def num(text):
    try:
        return float(text)
    except ValueError:
        return None


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def fmt(value, digits=2):
    return "-" if value is None else f"{value:.{digits}f}"


rows = {}
order = []
for line in sys.stdin:
    line = line.rstrip("\n")
    if not line:
        continue
    group, tool, _run, figure, wall, cpu, rss, nbytes, task, extra = line.split("\t")
    key = (group, tool)
    if key not in rows:
        rows[key] = {"figure": [], "wall": [], "cpu": [], "rss": [], "bytes": [], "task": [], "extra": {}}
        order.append(key)
    r = rows[key]
    r["figure"].append(num(figure))
    r["wall"].append(num(wall))
    r["cpu"].append(num(cpu))
    r["rss"].append(num(rss))
    r["bytes"].append(num(nbytes))
    r["task"].append(num(task))
    if extra != "-":
        for item in extra.split(","):
            k, _, v = item.partition("=")
            r["extra"].setdefault(k, []).append(num(v))

summary = {}
for key in order:
    r = rows[key]
    s = {name: median(r[name]) for name in ("figure", "wall", "cpu", "rss", "bytes", "task")}
    s["runs"] = len(r["figure"])
    s["rate"] = s["bytes"] / s["figure"] / 2**20 if s["bytes"] and s["figure"] else None
    s["extra"] = {k: median(v) for k, v in r["extra"].items()}
    summary[key] = s

header = ["group", "tool", "runs", "time_s", "wall_s", "cpu_s", "rss_MB", "MiB/s", "task_s",
          "V/t time", "V/t cpu", "V/t rss", "notes"]
table = [header]
for key in order:
    group, tool = key
    s = summary[key]
    vorla = next((summary[k] for k in order if k[0] == group and k[1].startswith("vorla")), None)
    ratios = ["-", "-", "-"]
    if vorla is not None and not tool.startswith("vorla"):
        ratios = [fmt(vorla[a] / s[b]) if vorla[a] and s[b] else "-"
                  for a, b in (("figure", "figure"), ("cpu", "cpu"), ("rss", "rss"))]
    notes = " ".join(f"{k}={fmt(v, 3)}" for k, v in s["extra"].items())
    table.append([group, tool, str(s["runs"]), fmt(s["figure"], 3), fmt(s["wall"]), fmt(s["cpu"]),
                  fmt(s["rss"] / 1024 if s["rss"] else None, 1), fmt(s["rate"], 1), fmt(s["task"], 3)]
                 + ratios + [notes])

widths = [max(len(row[i]) for row in table) for i in range(len(header))]
for row in table:
    print("  ".join(cell.ljust(widths[i]) if i in (0, 1, len(header) - 1) else cell.rjust(widths[i])
                    for i, cell in enumerate(row)).rstrip())
print()
print("time_s: from the launch to the whole file (Vorla's from its own marks, else the exit); task_s: to")
print("Vorla's task done (not judged); cpu_s: user + system; rss_MB: peak resident set; V/t: Vorla's row")
print("of the group divided by the tool's.")
