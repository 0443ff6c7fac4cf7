#!/usr/bin/env bash
# Zellora's one set-up script.
#   bash build.sh play   install what is missing, build, and start the game
#   bash build.sh test   install what is missing, build, and run every test; then
#                        build again with AddressSanitizer and UndefinedBehaviorSanitizer
#                        in build-asan/ and run every test there too. Both results
#                        are printed, and a failure in either fails the command
#   bash build.sh sanitize
#                        the sanitizer half of `test` alone
#   bash build.sh bench [ARGS]
#                        install what is missing, build and run the benchmark
#                        (ARGS go to Google Benchmark, e.g. --benchmark_filter=)
#   bash build.sh fuzz [SECONDS]
#                        build the fuzz targets with clang (AddressSanitizer and
#                        UndefinedBehaviorSanitizer) and run each for SECONDS
#                        (60 by default), seeded from the shipped files; what
#                        fails a target is kept in tools/fuzz/crashes/
#   bash build.sh soak [EVENTS]
#                        play every screen with EVENTS random keys and clicks
#                        (20,000 by default) for each seed in SOAK_SEEDS ("1 2"
#                        by default) and report crashes, hangs, fatal errors,
#                        memory growth and how long the sessions played
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake pkg-config qt6-base-dev libgl-dev libsdl2-mixer-dev
          libjpeg-dev libgtest-dev googletest timgm6mb-soundfont fonts-liberation
          fontconfig)
# Only the commands that need them install these.
BENCH_PACKAGES=(libbenchmark-dev)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# build [DIR [CMAKE ARGS]]: configures and builds in DIR (build/ by default).
build() {
  local dir="${1:-build}"
  shift || true
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

# What the sanitizers report and how: a finding ends the program that made
# it, which fails its test (or the build step that ran it). The leaks that
# libraries hold at exit are not the game's.
#
# The leak check does not follow __tls_get_addr: this compiler's runtime
# guesses the bounds of a library's thread-local block from the address
# glibc hands out, and when the block of libjpeg (loaded with Qt's JPEG
# plugin) lands 16 bytes past a page boundary it takes the heap's own
# bookkeeping for them, and the check crashes at exit. Which tests meet it
# depends only on where the heap puts that block. The libraries the game
# loads later keep no heap pointers in thread-local storage.
sanitizer_env() {
  export ASAN_OPTIONS="detect_leaks=1:exitcode=23:intercept_tls_get_addr=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
}

# suite DIR LABEL: runs every test of the build in DIR; its ctest summary
# goes into SUMMARIES, its counts into PASSED and FAILED.
SUMMARIES=()
PASSED=0
FAILED=0
suite() {
  local dir="$1" label="$2" log rc=0 line total failed
  log="$(mktemp)"
  echo "== $label: ctest in $dir"
  (cd "$dir" && ctest --output-on-failure -j"$(nproc)") 2>&1 | tee "$log" || rc=$?
  line="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1 || true)"
  rm -f "$log"
  if [ -z "$line" ]; then
    SUMMARIES+=("$label: ctest ended without a summary (exit $rc)")
    FAILED=$((FAILED + 1))
    return
  fi
  total="${line##* out of }"
  failed="$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")"
  if [ "$rc" -ne 0 ] && [ "$failed" -eq 0 ]; then failed=1; fi
  SUMMARIES+=("$label: $line")
  PASSED=$((PASSED + total - failed))
  FAILED=$((FAILED + failed))
}

case "${1:-}" in
  play)
    install_missing
    build
    exec build/zellora/zellora
    ;;
  test|sanitize)
    install_missing
    export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
    if [ "$1" = test ]; then
      build
      suite build "Tests"
    fi
    # The generators run at build time under the sanitizers too (what they
    # leave allocated when they end is not looked for). A build that fails
    # is counted as a failure, and the summaries are still printed.
    sanitizer_env
    if (export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" && build build-asan -DZL_SANITIZE=ON); then
      suite build-asan "Sanitizers"
    else
      SUMMARIES+=("Sanitizers: the build failed")
      FAILED=$((FAILED + 1))
    fi
    echo
    for s in "${SUMMARIES[@]}"; do echo "$s"; done
    echo "Total: $PASSED passed, $FAILED failed"
    [ "$FAILED" -eq 0 ]
    ;;
  bench)
    install_missing "${BENCH_PACKAGES[@]}"
    build
    cmake --build build -j"$(nproc)" --target zl_bench
    shift
    exec build/bin/zl_bench "$@"
    ;;
  soak)
    install_missing
    build
    export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
    status=0
    for seed in ${SOAK_SEEDS:-${SOAK_SEED:-1 2}}; do
      build/bin/zl_soak --events "${2:-20000}" --seed "$seed" || status=1
    done
    exit "$status"
    ;;
  fuzz)
    install_missing "${FUZZ_PACKAGES[@]}"
    build  # its program folder holds the shipped files that seed the fuzzers
    seconds="${2:-60}"
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZL_FUZZ=ON \
      -DZL_SHIPPED_DIR="$PWD/build/zellora" \
      -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined" >/dev/null
    cmake --build build-fuzz --target zl_fuzzers -j"$(nproc)"
    export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
    export LSAN_OPTIONS="suppressions=$PWD/tools/fuzz/lsan.supp"
    failed=()
    for target in level level_screens settings saved_game best_times towers password story; do
      corpus="build-fuzz/corpus/$target"
      mkdir -p "$corpus" "tools/fuzz/crashes/$target"
      while read -r seed; do
        if [ -d "$seed" ]; then cp -r "$seed"/. "$corpus"/; elif [ -f "$seed" ]; then cp "$seed" "$corpus"/; fi
      done < "build-fuzz/fuzz/$target.seeds"
      echo "== fuzzing $target for $seconds s"
      build-fuzz/bin/"fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="tools/fuzz/crashes/$target/" "$corpus" || failed+=("$target")
    done
    if [ ${#failed[@]} -gt 0 ]; then
      echo "Failed: ${failed[*]} (inputs in tools/fuzz/crashes/)" >&2
      exit 1
    fi
    ;;
  *)
    echo "usage: bash build.sh play|test|sanitize|bench [ARGS]|fuzz [SECONDS]|soak [EVENTS]" >&2
    exit 2
    ;;
esac
