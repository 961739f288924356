#!/usr/bin/env bash
# Checks the formatting, then builds and tests every preset into build/<preset>. Installs what is missing on the way.
#
#     ./test.sh             format release sanitize windows
#     ./test.sh sanitize    only the steps named
#     ./test.sh tidy        the library's sources under clang-tidy; run only when named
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
    windows) echo "$build_tools g++-mingw-w64-x86-64-posix googletest libstb-dev wine wine64" ;;
    tidy) echo "$build_tools clang-14 clang-tidy-14" ;;
    *)
        echo "usage: $0 [format|release|sanitize|windows|tidy]..." >&2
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

build_and_test() {
    cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --parallel "$jobs"
    ctest --preset "$1" --parallel "$jobs"
}

if (($# == 0)); then
    set -- format release sanitize windows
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
    format | tidy) "check_$step" ;;
    *) build_and_test "$step" ;;
    esac
done
echo "== Passed in $SECONDS s: $*"
