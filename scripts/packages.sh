# Sourced by scripts/run and scripts/test: the Debian packages the project needs, and one way to get them.

# Building the library, the command-line program, the window program and the service.
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev fonts-ipafont-gothic libxcb1-dev
                libboost-dev libsystemd-dev libmecab-dev mecab mecab-ipadic-utf8 edict enamdict wordnet-base
                liblink-grammar-dev link-grammar-dictionaries-en)
# Only the tests and benchmarks need these.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth nginx-light curl xclip systemd
               weston qt6-wayland wl-clipboard)
# Building the Debian package (scripts/package) and checking it (scripts/check-package, part of the tests).
PACKAGING_PACKAGES=(help2man dpkg-dev file lintian desktop-file-utils appstream)
TEST_PACKAGES+=("${PACKAGING_PACKAGES[@]}")
# Checking the package in a fresh Debian root (scripts/check-install, run by hand).
INSTALL_CHECK_PACKAGES=(debootstrap imagemagick util-linux)
# The libFuzzer targets (scripts/fuzz, and the short runs in scripts/test) are built with clang.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

# Installs the packages that are missing; does nothing (and needs no network) when all are present.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}" >&2
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
