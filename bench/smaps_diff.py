#!/usr/bin/env python3
"""Resident memory by mapping, side by side: smaps_diff.py A.smaps B.smaps [LIMIT_KIB]
Adds up the Rss of every mapping of two /proc/PID/smaps copies by what is mapped (a library's
name, [heap], [anon], ...) and prints the differences B - A of at least LIMIT_KIB (default 32),
largest first, with the totals."""
import collections
import re
import sys


def resident(path):
    total = collections.Counter()
    name = None
    for line in open(path):
        if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
            parts = line.split()
            name = (parts[5] if len(parts) > 5 else "[anon]").split("/")[-1]
        elif line.startswith("Rss:"):
            total[name] += int(line.split()[1])
    return total


a, b = resident(sys.argv[1]), resident(sys.argv[2])
limit = int(sys.argv[3]) if len(sys.argv) > 3 else 32
print(f"total: {sum(a.values())} KiB -> {sum(b.values())} KiB ({sum(b.values()) - sum(a.values()):+d})")
for name in sorted(set(a) | set(b), key=lambda n: -abs(b[n] - a[n])):
    if abs(b[name] - a[name]) >= limit:
        print(f"{b[name] - a[name]:+7d} KiB  {name} ({a[name]} -> {b[name]})")
