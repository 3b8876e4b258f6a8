#!/bin/sh
# Counts the #include lines from one game folder of src/ into another: one row a folder pair
# ("FROM -> TO COUNT"), the totals with and without the scene builder's folder, and the pairs that
# include each other both ways. The engine (src/platform) and the mains (src/app) are left out:
# the engine is layered on its own and the mains sit on top of everything. With --table it prints
# the same counts as a Markdown table, one row a folder that includes, one column a folder included;
# with --update-doc it writes that table over the one in docs/ARCHITECTURE.md (which the ctest
# architecture_doc compares with it).
cd "$(dirname "$0")/.." || exit 1
pairs() {
for dir in src/*/; do
  from=$(basename "$dir")
  case "$from" in platform|app) continue ;; esac
  grep -rhoE '^#include "[a-z_]+/' "$dir" --include='*.cpp' --include='*.h' |
    sed -E 's/^#include "([a-z_]+)\/.*/\1/' |
    while read -r to; do
      case "$to" in platform|app|"$from") ;; *) echo "$from $to" ;; esac
    done
done | sort | uniq -c
}
if [ "${1:-}" = "--update-doc" ]; then
  doc=docs/ARCHITECTURE.md
  table=$(mktemp) && out=$(mktemp) || exit 1
  "$0" --table >"$table" || exit 1
  # The first table after the heading of the include section is the one replaced.
  awk -v table="$table" '
    /^## [0-9]+\. How the game folders include one another/ { section = 1 }
    section && !done && /^\| from \\ to \|/ { while ((getline l < table) > 0) print l; skipping = 1; done = 1; next }
    skipping && /^\|/ { next }
    { skipping = 0; print }' "$doc" >"$out" && cat "$out" >"$doc"
  rm -f "$table" "$out"
  exit 0
fi
if [ "${1:-}" = "--table" ]; then
  pairs | awk '
    { n[$2 " " $3] = $1; from[$2] = 1; to[$3] = 1 }
    END {
      nt = 0; for (t in to) cols[++nt] = t
      for (i = 1; i <= nt; i++) for (j = i + 1; j <= nt; j++) if (cols[j] < cols[i]) { x = cols[i]; cols[i] = cols[j]; cols[j] = x }
      nf = 0; for (f in from) rows[++nf] = f
      for (i = 1; i <= nf; i++) for (j = i + 1; j <= nf; j++) if (rows[j] < rows[i]) { x = rows[i]; rows[i] = rows[j]; rows[j] = x }
      line = "| from \\ to |"; rule = "|---|"
      for (i = 1; i <= nt; i++) { line = line " " cols[i] " |"; rule = rule "---|" }
      print line; print rule
      for (r = 1; r <= nf; r++) {
        line = "| " rows[r] " |"
        for (i = 1; i <= nt; i++) line = line " " ((rows[r] " " cols[i]) in n ? n[rows[r] " " cols[i]] : "") " |"
        print line
      }
    }'
  exit 0
fi
pairs | awk '
  { print $2 " -> " $3 " " $1; seen[$2 " " $3] = 1; total += $1; n++
    if ($2 != "scene") { bare += $1; bare_n++ } }
  END {
    print "total: " total " include lines over " n " folder pairs"
    print "without src/scene: " bare " include lines over " bare_n " folder pairs"
    for (p in seen) { split(p, ab, " "); if (ab[1] < ab[2] && ((ab[2] " " ab[1]) in seen)) print "both ways: " ab[1] " <-> " ab[2] | "sort" }
  }'
