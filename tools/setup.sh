# shellcheck shell=bash
# What ./play and ./check share. They source this file after setting `root` to the project's folder.

say() {
    echo "tarnwick: $*" >&2
}

fail() {
    say "$@"
    exit 1
}

package_lists=("$root/packages.txt")

wanted_packages() {
    grep -Ehv '^[[:space:]]*(#|$)' "${package_lists[@]}"
}

# A package counts as there when one that is installed provides it, as libsdl2-compat-dev provides libsdl2-dev: installing
# the named one would replace it.
missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status}\t${Package}\t${Provides}\n' | awk -F '\t' '
        $1 == "installed" { print $2; n = split($3, provided, /, */); for (i = 1; i <= n; i++) print provided[i] }' |
        sed 's/ .*//')
    wanted_packages | grep -Fxv -e "$installed" || true
}

# Every name in packages.txt is the same in Debian 12 and 13.
on_debian_12_or_13() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsxE 'VERSION_ID="(12|13)"' /etc/os-release
}

# Installs the missing packages on Debian 12 and 13. Elsewhere they may go by other names, so it only says what it
# cannot find.
ensure_packages() {
    if ! command -v dpkg-query >/dev/null; then
        local tool absent=()
        for tool in c++ cmake ninja pkg-config rsvg-convert; do
            command -v "$tool" >/dev/null || absent+=("$tool")
        done
        ((${#absent[@]} == 0)) || fail "missing: ${absent[*]} (packages.txt lists all that is needed, by Debian's names)"
        return
    fi

    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]} > 0)) || return 0
    if ! on_debian_12_or_13; then
        say "these packages are missing, and the build may fail without them: ${missing[*]}"
        return
    fi
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo here; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    say "about to install with ${as_root[*]:+sudo }apt-get: ${missing[*]}"
    "${as_root[@]}" apt-get update >&2 || say "could not refresh the package lists; trying with the old ones"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" >&2 ||
        fail "could not install the packages"
}

# Brings the given targets up to date in build/. Progress goes to standard error, leaving standard output to the game.
build() (
    cd "$root" || exit
    if [[ ! -f build/build.ninja ]] || ! grep -qsFx "CMAKE_HOME_DIRECTORY:INTERNAL=$root" build/CMakeCache.txt; then
        cmake --preset release --fresh || fail "could not configure the build; packages.txt lists all that it needs"
    fi
    cmake --build --preset release --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "$@"
) >&2
