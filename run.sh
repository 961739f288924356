#!/usr/bin/env bash
# Builds the viewer into build/viewer and opens it. Installs what is missing on the way.
#
#     ./run.sh                  opens the viewer; without a display, plays the tour
#     ./run.sh --tour           plays a tour on a display of its own, with a screenshot of each step in build/tour/en/
#     ./run.sh --language de    either of them, with the widgets in another language; a tour's go to build/tour/de/
set -euo pipefail
cd "$(dirname "$0")"
source scripts/viewer-packages.sh

fail() {
    echo "$1" >&2
    exit 2
}

tour=false
language=en
while (($# > 0)); do
    case $1 in
    --tour) tour=true ;;
    --language=*) language=${1#*=} ;;
    --language)
        language=${2-}
        shift || true
        ;;
    -h | --help) exec sed -n '2,6s/^# \{0,1\}//p' "$(basename "$0")" ;;
    *) fail "Unknown option '$1'. The options are --tour, --language CODE and --help." ;;
    esac
    shift || true
done

languages=$(basename -s .txt resources/strings/*.txt)
grep -qxF -- "$language" <<<"$languages" || fail "Unknown language '$language'. Choose from ${languages//$'\n'/, }."

if ! $tour && [[ -z ${DISPLAY-} && -z ${WAYLAND_DISPLAY-} ]]; then
    echo "There is no display, so the viewer plays its tour on a virtual one."
    tour=true
fi
if $tour; then
    viewer_packages+=" $virtual_display_packages"
fi

xargs bash scripts/install-packages.sh <<<"$viewer_packages"
cmake --preset viewer --log-level=WARNING >/dev/null
cmake --build --preset viewer --target "$($tour && echo orvanto_tour || echo orvanto_viewer)"

programs=$PWD/build/viewer/examples/viewer
if ! $tour; then
    exec "$programs/orvanto_viewer" --language "$language"
fi

# Each language keeps its own pictures, so that two can be laid side by side.
pictures=build/tour/$language
rm -rf "$pictures"
mkdir -p "$pictures"
display=$PWD/scripts/virtual-display.sh
(cd "$pictures" && "$display" "$programs/orvanto_tour" --language "$language")
echo "The tour is over. Its screenshots are in $pictures/."
