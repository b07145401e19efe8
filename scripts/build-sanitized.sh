#!/usr/bin/env bash
# Configures and builds the sanitizer build into build-sanitize/ (or $SANITIZE_BUILD_DIR):
# clang, AddressSanitizer and UndefinedBehaviorSanitizer over every target, tests and tools
# included, and the libFuzzer targets of fuzz/. Builds everything, or only the targets named.
# Warnings are errors here too, so the other compiler's warnings (at -O2) stop the test run.
# Assertions stay on, as in the test command's build: CMake's Debug configuration with -O2 -g
# in place of its flags, so that neither NDEBUG nor Qt's QT_NO_DEBUG is defined.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${SANITIZE_BUILD_DIR:-build-sanitize}
source scripts/apt-lib.sh
runtimes_missing=$(apt_missing clang libclang-rt-14-dev | tr '\n' ' ')
if [ -n "$runtimes_missing" ]; then
    echo "build-sanitized: clang's sanitizers and libFuzzer need packages that are missing:" \
        "${runtimes_missing% }; run: bash scripts/setup.sh --full" >&2
    exit 2
fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O2 -g" \
    -DCMAKE_CXX_COMPILER=clang++ -DVELKOR_SANITIZE=ON -DVELKOR_BUILD_FUZZ=ON \
    -DVELKOR_BUILD_BENCH=OFF -DVELKOR_WERROR=ON >/dev/null
if [ $# -gt 0 ]; then
    cmake --build "$build_dir" -j "$(nproc)" --target "$@"
else
    cmake --build "$build_dir" -j "$(nproc)"
fi
