#!/bin/sh
# Counts the #include lines from one game folder of src/ into another: one row a folder pair
# ("FROM -> TO COUNT"), the totals with and without the scene builder's folder, and the pairs that
# include each other both ways. The engine (src/platform) and the mains (src/app) are left out:
# the engine is layered on its own and the mains sit on top of everything.
cd "$(dirname "$0")/.." || exit 1
for dir in src/*/; do
  from=$(basename "$dir")
  case "$from" in platform|app) continue ;; esac
  grep -rhoE '^#include "[a-z_]+/' "$dir" --include='*.cpp' --include='*.h' |
    sed -E 's/^#include "([a-z_]+)\/.*/\1/' |
    while read -r to; do
      case "$to" in platform|app|"$from") ;; *) echo "$from $to" ;; esac
    done
done | sort | uniq -c | awk '
  { print $2 " -> " $3 " " $1; seen[$2 " " $3] = 1; total += $1; n++
    if ($2 != "scene") { bare += $1; bare_n++ } }
  END {
    print "total: " total " include lines over " n " folder pairs"
    print "without src/scene: " bare " include lines over " bare_n " folder pairs"
    for (p in seen) { split(p, ab, " "); if (ab[1] < ab[2] && ((ab[2] " " ab[1]) in seen)) print "both ways: " ab[1] " <-> " ab[2] | "sort" }
  }'
