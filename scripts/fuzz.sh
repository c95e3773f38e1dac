#!/usr/bin/env bash
# Builds the save-file fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer (Debian: clang, libclang-rt-14-dev) and runs it on
# tests/fuzz/corpus for a bounded time. Fails on any finding.
#   scripts/fuzz.sh [seconds]   (default 60)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds=${1:-60}
out=${FUZZ_BUILD_DIR:-build-fuzz}
mkdir -p "$out/found" "$out/corpus"
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
  -fno-sanitize-recover=all -Wall -Wextra -Werror -I.)
sources=(tests/fuzz/SaveFileFuzz.cpp data/SaveCodec.cpp data/UserProfile.cpp platform/NrbfFormat.cpp
  platform/NrbfReader.cpp platform/NrbfWriter.cpp)
clang++ "${flags[@]}" "${sources[@]}" -o "$out/save_file_fuzz"

# New inputs go to a scratch corpus so the repository's seeds stay as committed.
"$out/save_file_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -artifact_prefix="$out/found/" -print_final_stats=1 "$out/corpus" tests/fuzz/corpus
echo "fuzz.sh: no finding in ${seconds}s"
