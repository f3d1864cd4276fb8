#!/usr/bin/env bash
# The include check on a small tree of its own: an include its table allows
# passes, one that runs upward (also between the subfolders of a folder split
# by feature), a folder without a row and a row naming a folder of a later row
# (two folders that use each other) fail, each named.
# Usage: check_layers_test.sh CHECK_LAYERS_SCRIPT
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/low" "$tree/src/high" "$tree/src/split/one" "$tree/src/split/two"
printf '# folder | uses\nlow  |\nhigh | low\nsplit/one | low\nsplit/two | split/one low\n' \
  >"$tree/src/layers.txt"
printf '#include "low/a.h"\n' >"$tree/src/high/b.h"
printf '#include "high/b.h"\n' >"$tree/src/high/b.cpp"
printf '#include "low/c.h"\n' >"$tree/src/low/a.h"
printf '#include "low/a.h"\n#include "split/one/d.h"\n' >"$tree/src/split/one/d.h"
printf '#include "split/one/d.h"\n' >"$tree/src/split/two/e.cpp"

fail() { echo "FAILED: $1"; exit 1; }

"$check" "$tree" || fail "a tree whose includes its table allows was refused"

printf '#include "low/c.h"\n  #include "high/b.h"\n' >"$tree/src/low/a.h"
if output=$("$check" "$tree"); then fail "an upward include passed"; fi
[ "$output" = "src/low/a.h:2: low includes high/, which its row in src/layers.txt does not name" ] ||
  fail "the upward include was reported as: $output"

printf '#include "low/c.h"\n' >"$tree/src/low/a.h"
printf '#include "split/two/e.h"\n' >"$tree/src/split/one/d.h"
if output=$("$check" "$tree"); then fail "an include between subfolders against the table passed"; fi
[ "$output" = "src/split/one/d.h:1: split/one includes split/two/, which its row in src/layers.txt does not name" ] ||
  fail "the include between subfolders was reported as: $output"

printf '#include "low/a.h"\n' >"$tree/src/split/one/d.h"
mkdir "$tree/src/other"
if output=$("$check" "$tree"); then fail "a folder without a row passed"; fi
[ "$output" = "src/other/ has no row in src/layers.txt" ] ||
  fail "the folder without a row was reported as: $output"
printf '# folder | uses\nlow  | high\nhigh | low\nsplit/one | low\nsplit/two | split/one low\nother |\n' \
  >"$tree/src/layers.txt"
if output=$("$check" "$tree"); then fail "a table whose rows use each other passed"; fi
[ "$output" = "src/layers.txt:2: low uses high, which no earlier row names" ] ||
  fail "the rows that use each other were reported as: $output"
echo "passed"
