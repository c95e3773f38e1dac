#!/usr/bin/env bash
# Installs what is missing, then builds and tests every configuration: g++ release with the
# whole suite and one short pass of the budget run, the game's libraries under em++, a minute
# of fuzzing of the save-file decoders, and the suite again under clang's address and
# undefined-behaviour sanitizers.
# Stops at the first failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

started=$SECONDS
summary=()
current=""
section() {
  current=$1
  shift
  local begin=$SECONDS
  printf '\n========== %s ==========\n' "$current"
  "$@"
  summary+=("$(printf '%-40s %4ds' "$current" $((SECONDS - begin)))")
}
finish() {
  local status=$?
  printf '\n========== summary ==========\n'
  ((${#summary[@]} == 0)) || printf '%s\n' "${summary[@]}"
  if ((status == 0)); then
    echo "test.sh: everything passed in $((SECONDS - started))s"
  else
    echo "test.sh: FAILED in \"$current\" (exit $status) after $((SECONDS - started))s"
  fi
}
trap finish EXIT

cores=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL=$cores CTEST_PARALLEL_LEVEL=$cores

section "install missing packages" bash scripts/setup.sh
section "g++ release: build and test" cmake --workflow --preset release
section "budget run, one short pass (no time is asserted)" bash bench/run --quick
section "em++: build the game's libraries" cmake --workflow --preset wasm
section "fuzz the save-file decoders for 60 s" bash scripts/fuzz.sh 60
section "clang ASan+UBSan: build and test" cmake --workflow --preset asan
