# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a step needs, if any is missing.
# Sourced by scripts/run, scripts/test, scripts/format-check and bench/run:
#   needs_packages run|format|test|bench

run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-qpa-plugins libxcb1-dev libxcb-randr0-dev libxcb-xinput-dev
    fonts-liberation2 qt6-translations-l10n
)
format_packages=(
    clang-format
)
test_packages=(
    "${run_packages[@]}"
    "${format_packages[@]}"
    libgif-dev # the asset generator writes the GIFs with giflib
    xvfb xauth openbox xdotool x11-utils x11-xserver-utils imagemagick python3
    fonts-dejavu-core fonts-croscore fonts-urw-base35 # the texts' tests under other faces
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi orca
    desktop-file-utils appstream dpkg-dev
    debhelper fakeroot lintian devscripts
    bodr # a second data set the element and trend tables are checked against
    hunspell-tr # a Turkish word list the element names are checked against
)
bench_packages=(
    "${test_packages[@]}"
    libxdamage-dev
    valgrind # callgrind counts the instructions
)

needs_packages() {
    local -n wanted="$1_packages"
    local missing=()
    for pkg in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing missing Debian packages: ${missing[*]}"
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            as_root=(sudo)
        else
            echo "error: these packages are missing and I can neither act as root nor use sudo:" >&2
            echo "  ${missing[*]}" >&2
            echo "Install them as root (apt-get install ${missing[*]}) and run this command again." >&2
            exit 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -q || exit 1
    "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" || exit 1
}
