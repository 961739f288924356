#!/usr/bin/env bash
# Checks the formatting, then builds and tests every preset into build/<preset>. Installs what is missing on the way.
#
#     ./test.sh             format release sanitize fuzz windows
#     ./test.sh sanitize    only the steps named
#     ./test.sh tidy        the library's sources under clang-tidy; run only when named
#     ./test.sh coverage    the lines that the fuzzer's corpus in build/corpus reaches; likewise
set -euo pipefail
cd "$(dirname "$0")"
source scripts/viewer-packages.sh

build_tools="cmake ninja-build"
native_tools="$build_tools g++ libgtest-dev libgmock-dev libstb-dev"
artwork_tools="pkgconf libcairo2-dev libpango1.0-dev libpng-dev fonts-noto-core fonts-noto-cjk"

packages_for() {
    case $1 in
    format) echo clang-format-14 ;;
    release) echo "$native_tools $artwork_tools $viewer_packages $virtual_display_packages libbenchmark-dev" ;;
    sanitize) echo "$native_tools" ;;
    fuzz | coverage) echo "$native_tools clang-14 libclang-rt-14-dev llvm-14" ;;
    windows) echo "$build_tools g++-mingw-w64-x86-64-posix googletest libstb-dev wine wine64" ;;
    tidy) echo "$build_tools clang-14 clang-tidy-14" ;;
    *)
        echo "usage: $0 [format|release|sanitize|fuzz|windows|tidy|coverage]..." >&2
        return 2
        ;;
    esac
}

# Versions of the clang tools disagree in details, so 14 is the one that counts where there is a choice.
clang_tool() {
    command -v "$1-14" || echo "$1"
}

check_format() {
    find . \( -path ./build -o -name '.?*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 -n 32 -P "$jobs" "$(clang_tool clang-format)" --dry-run --Werror
}

check_tidy() {
    cmake -B build/tidy -G Ninja --fresh -DCMAKE_CXX_COMPILER="$(clang_tool clang++)" \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DORVANTO_STRICT=ON --log-level=WARNING
    # The tables that the build generates are data, and do not exist yet.
    "$(clang_tool run-clang-tidy)" -p build/tidy -quiet -j "$jobs" '^(?!.*/build/tidy/)'
}

check_coverage() {
    cmake --preset coverage --log-level=WARNING
    cmake --build --preset coverage --parallel "$jobs"
    local counts=build/coverage/corpus
    find build/corpus/ -type f -print0 |
        LLVM_PROFILE_FILE=$counts-%m.profraw xargs -0 -n 200 -P "$jobs" build/coverage/tests/fuzz/orvanto_fuzz 2>$counts.log
    "$(clang_tool llvm-profdata)" merge $counts-*.profraw -o $counts.profdata
    rm $counts-*.profraw
    "$(clang_tool llvm-cov)" show build/coverage/libOrvanto.so -instr-profile $counts.profdata -format=html -o $counts
    "$(clang_tool llvm-cov)" report build/coverage/libOrvanto.so -instr-profile $counts.profdata
    echo "Line by line: $counts/index.html"
}

build_and_test() {
    cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --parallel "$jobs"
    ctest --preset "$1" --parallel "$jobs"
}

if (($# == 0)); then
    set -- format release sanitize fuzz windows
fi
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(getconf _NPROCESSORS_ONLN)}

packages=""
for step in "$@"; do
    packages+=" $(packages_for "$step")"
done
xargs -n 1 <<<"$packages" | sort -u | xargs bash scripts/install-packages.sh

for step in "$@"; do
    echo "== $step"
    case $step in
    format | tidy | coverage) "check_$step" ;;
    *) build_and_test "$step" ;;
    esac
done
echo "== Passed in $SECONDS s: $*"
