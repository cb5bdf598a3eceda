#!/usr/bin/env bash
# Quarvel's one entry point for a checkout: installs whatever the machine lacks (Debian),
# builds, and then starts the program (./dev.sh run), runs every test (./dev.sh test), runs
# every test built with AddressSanitizer and UndefinedBehaviorSanitizer (./dev.sh sanitize)
# or runs the fuzzers (./dev.sh fuzz [SECONDS]); docs/reliability.md tells more.
set -euo pipefail
cd "$(dirname "$0")"

# qt6-tools-dev and qt6-l10n-tools build the English texts (lupdate, lrelease);
# qt6-translations-l10n holds Qt's own Japanese texts (dialog buttons, the file dialog).
# qt6-svg-dev writes the SVG pictures; the print tests render the files back with
# poppler-utils (pdftoppm, pdffonts, pdfinfo, pdftotext) and librsvg2-bin (rsvg-convert).
PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n fonts-ipafont-gothic libgtest-dev desktop-file-utils appstream dpkg-dev
    fakeroot poppler-utils librsvg2-bin)
FUZZ_PACKAGES=(clang libclang-rt-dev)
BUILD_DIR=${QUARVEL_BUILD_DIR:-build}
SANITIZE_DIR=${QUARVEL_SANITIZE_DIR:-build-sanitize}
FUZZ_DIR=${QUARVEL_FUZZ_DIR:-build-fuzz}
FUZZ_TARGETS=(line_list puzzle records puzzle_code)

install_missing() {
    local missing=() pkg
    for pkg in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$BUILD_DIR"
}

# Any finding fails the test that made it. The test programs run while building too (to
# list their tests), so the options hold for the build as well.
sanitizer_options() {
    export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1:detect_stack_use_after_return=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
}

sanitize() {
    sanitizer_options
    # -O1 keeps the build and the run quick enough for CI, and the reports readable.
    cmake -S . -B "$SANITIZE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
        -DQUARVEL_SANITIZE=ON
    cmake --build "$SANITIZE_DIR"
    cd "$SANITIZE_DIR"
    # The package check packs the binaries it finds; sanitized ones are no package to ship.
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --label-exclude package
}

# Builds the fuzz targets with clang and runs each for SECONDS (default 60) on its corpus.
# New inputs go to $FUZZ_DIR/corpus/TARGET; a crash is saved in $FUZZ_DIR/artifacts.
fuzz() {
    local seconds=${1:-60} target status=0
    CC=clang CXX=clang++ cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUARVEL_FUZZ=ON -DQUARVEL_BUILD_GUI=OFF -DQUARVEL_BUILD_TESTS=OFF
    cmake --build "$FUZZ_DIR" --target "${FUZZ_TARGETS[@]/#/fuzz_}"
    mkdir -p "$FUZZ_DIR/artifacts"
    for target in "${FUZZ_TARGETS[@]}"; do
        mkdir -p "$FUZZ_DIR/corpus/$target"
        echo "== fuzz_$target for ${seconds}s"
        "$FUZZ_DIR/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
            -print_final_stats=1 -artifact_prefix="$FUZZ_DIR/artifacts/$target-" \
            "$FUZZ_DIR/corpus/$target" "fuzz/corpus/$target" 2>"$FUZZ_DIR/$target.log" || status=1
        grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|check failed" \
            "$FUZZ_DIR/$target.log" || true
    done
    return "$status"
}

case "${1:-}" in
run)
    install_missing
    build
    exec "$BUILD_DIR/app/quarvel"
    ;;
test)
    install_missing
    build
    cd "$BUILD_DIR"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
    ;;
sanitize)
    install_missing
    sanitize
    ;;
fuzz)
    install_missing "${FUZZ_PACKAGES[@]}"
    fuzz "${2:-60}"
    ;;
*)
    echo "usage: $0 run|test|sanitize|fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
