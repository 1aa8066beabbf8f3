#!/usr/bin/env bash
# scripts/check-layers on copies of the tree: each case changes one include line of a copy and
# checks that the checker fails naming that file and line, or passes.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
failures=0

# A fresh copy of what the checker reads, in its own temporary folder (printed).
fresh_copy() {
  local dir
  dir=$(mktemp -d "${TMPDIR:-/tmp}/check-layers-test.XXXXXX")
  mkdir -p "$dir/scripts" "$dir/app"
  cp "$root/scripts/check-layers" "$dir/scripts/"
  cp -r "$root/src" "$dir/src"
  cp -r "$root/app/common" "$dir/app/common"
  echo "$dir"
}

# Appends an include line to a file of the copy; prints "file:line" of the new line.
add_include() {  # copy, file, header
  echo "#include \"$3\"" >>"$1/$2"
  echo "$2:$(wc -l <"$1/$2" | tr -d ' ')"
}

expect() {  # name, copy, "fail" or "pass", text the report must hold (for "fail")
  local out rc
  out=$("$2/scripts/check-layers" 2>&1)
  rc=$?
  if [ "$3" = pass ] && [ "$rc" -ne 0 ]; then
    echo "FAIL $1: the checker failed on a tree that keeps the order:"
    echo "$out"
    failures=$((failures + 1))
  elif [ "$3" = fail ] && { [ "$rc" -eq 0 ] || ! grep -qF -- "$4" <<<"$out"; }; then
    echo "FAIL $1: expected a failure naming '$4', got (exit $rc):"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok   $1"
  fi
  rm -rf "$2"
}

copy=$(fresh_copy)
expect "the tree as it is" "$copy" pass

copy=$(fresh_copy)
at=$(add_include "$copy" src/game/text/text_manager.cpp game/core/game_manager.h)
expect "a text file includes the game manager" "$copy" fail "$at:#include \"game/core/game_manager.h\""

copy=$(fresh_copy)
at=$(add_include "$copy" src/game/core/time_manager.cpp game/progression/quest_manager.h)
expect "a core file includes a progression header" "$copy" fail "$at:#include \"game/progression/quest_manager.h\""

copy=$(fresh_copy)
at=$(add_include "$copy" src/game/save/json_manager.cpp game/tables/saved_tables.h)
expect "the save layer includes the table set" "$copy" fail "$at:"

copy=$(fresh_copy)
at=$(add_include "$copy" src/game/rooms/massage/massage_manager.cpp game/developer/cheat_manager.h)
expect "a subsystem includes the developer library" "$copy" fail "$at:"

copy=$(fresh_copy)
add_include "$copy" src/game/staff/employee_manager.cpp game/guests/pooling_guest.h >/dev/null
add_include "$copy" src/game/waterpark/waterpark_commands.cpp game/hud/ui_manager.h >/dev/null
expect "subsystems include one another, the developer library all below it" "$copy" pass

copy=$(fresh_copy)
mkdir -p "$copy/src/game/shop"
echo '#include "game/core/game_manager.h"' >"$copy/src/game/shop/shop.cpp"
expect "a folder outside the order" "$copy" fail "src/game/shop/: a folder outside the game's order"

copy=$(fresh_copy)
at=$(add_include "$copy" src/engine/core/world.cpp game/core/game_manager.h)
expect "the engine includes the game" "$copy" fail "$at:"

[ "$failures" -eq 0 ] && echo "check-layers test: all cases hold"
exit $((failures > 0))
