#!/bin/sh
# Keeps docs/ARCHITECTURE.md true to the tree: every repository path it names (src/..., tests/...,
# bench/..., scripts/..., assets/..., web/..., docs/...) must exist, every name it writes as a call
# in backticks (`name()`, `Class::name()`) must occur in src/ as a word, every other name in
# backticks (`read_Data`, `coins`) in src/ or tests/, the include table must be the one
# scripts/include-map.sh --table prints, every stored key of src/flow/pref_keys.h must have a row in
# the stored values' key table, and README.md must link the map. Prints each stale reference and
# fails when there is one.
cd "$(dirname "$0")/.." || exit 1
doc=docs/ARCHITECTURE.md
[ -f "$doc" ] || { echo "$doc: missing"; exit 1; }
status=0

for path in $(grep -oE '(src|tests|bench|scripts|assets|web|docs)/[A-Za-z0-9_./-]*[A-Za-z0-9_/]' "$doc" | sort -u); do
  [ -e "$path" ] || { echo "$doc: no such path: $path"; status=1; }
done

# A qualified name (`Owner::member`) must be written so in src/, or `member` must be in a file that
# declares the class, struct or namespace `Owner`.
qualified_exists() {
  grep -rqF -- "$1" src && return 0
  owner=${1%::*}; owner=${owner##*::}; member=${1##*::}
  grep -rlE "(class|struct|namespace) $owner\b[^;]*$" src | xargs -r grep -lw -- "$member" | grep -q .
}

for call in $(grep -oE '`[A-Za-z_][A-Za-z0-9_:]*\(' "$doc" | tr -d '`(' | sort -u); do
  case "$call" in
    *::*) qualified_exists "$call" || { echo "$doc: no such member in src/: $call"; status=1; } ;;
    *) grep -rqw -- "$call" src || { echo "$doc: no such name in src/: $call"; status=1; } ;;
  esac
done

for name in $(grep -oE '`[A-Za-z_][A-Za-z0-9_:]*`' "$doc" | tr -d '`' | sort -u); do
  for part in $(echo "$name" | tr ':' ' '); do
    grep -rqw -- "$part" src tests || { echo "$doc: no such name in src/ or tests/: $part (in $name)"; status=1; }
  done
done

# A section of the map, from its heading (named without its number) to the next one.
section() { sed -n "/^## [0-9]*\. $1/,/^## /p" "$doc"; }

# The include table, as the script counts the tree now.
doc_table=$(mktemp) && now_table=$(mktemp) || exit 1
section 'How the game folders include one another' | sed -n '/^| from \\ to |/,/^[^|]/p' | grep '^|' >"$doc_table"
scripts/include-map.sh --table >"$now_table"
if ! cmp -s "$doc_table" "$now_table"; then
  echo "$doc: the include table differs from scripts/include-map.sh --table (< the map, > the tree):"
  diff "$doc_table" "$now_table" | grep '^[<>]'
  echo "$doc: to fix it, run: scripts/include-map.sh --update-doc"
  status=1
fi
rm -f "$doc_table" "$now_table"

# Every stored key has a row: its own name in the first column, or a prefix written `prefix*`.
doc_keys=$(section 'The stored values' | grep '^| `' | cut -d'|' -f2 | grep -oE '`[^`]+`' | tr -d '`')
for key in $(grep -oE 'inline constexpr const char\* [A-Za-z0-9_]+ = "[^"]*"' src/flow/pref_keys.h | sed -E 's/.*= "([^"]*)"/\1/'); do
  found=
  for row in $doc_keys; do
    case "$row" in
      *'*') case "$key" in "${row%\*}"*) found=1 ;; esac ;;
      *) [ "$row" = "$key" ] && found=1 ;;
    esac
  done
  [ -n "$found" ] || { echo "$doc: the stored key \"$key\" (src/flow/pref_keys.h) has no row in the stored values' key table"; status=1; }
done

grep -q 'docs/ARCHITECTURE.md' README.md || { echo "README.md: does not link $doc"; status=1; }
[ "$status" = 0 ] && echo "$doc: every path and name it gives exists"
exit "$status"
