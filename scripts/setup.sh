# Shared by ./play, ./test and .ci/run; sourced, with $root naming the checkout.

# Installs those of the given Debian packages that are missing. Elsewhere it can only list them.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. The build needs the equivalents of: $*" >&2
        return 0
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

install_build_packages() {
    local packages
    mapfile -t packages < <(grep -v '^#' "$root/scripts/packages.txt")
    install_packages "${packages[@]}"
}

# build PRESET FOLDER [TARGET...]; warnings are errors when $CI is set.
build() {
    local preset=$1 folder=$2 strict=OFF
    shift 2
    [ -z "${CI:-}" ] || strict=ON
    cmake -S "$root" --preset "$preset" -DTQ_WERROR=$strict --log-level=WARNING >/dev/null
    cmake --build "$root/$folder" --target "${@:-all}"
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    local folder=$1
    shift
    ctest --test-dir "$root/$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
