# What the scripts share: getting the packages, and building. To be sourced, not run.
# shellcheck shell=bash

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

build_packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libwebp-dev libphysfs-dev nlohmann-json3-dev
  zlib1g-dev libzip-dev librsvg2-dev libcairo2-dev libpugixml-dev libharfbuzz-dev
  fonts-linuxlibertine libgtest-dev libgmock-dev
)

is_installed() {
  [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

# Installs those of the given Debian packages that are missing.
need_packages() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. Make sure that you have your system's equivalents of: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo. As root, run: apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update || echo "Going on with the package lists as they are." >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Builds the given targets, or all of them, in build/. A folder that exists keeps its settings.
build() {
  [[ -f build/build.ninja || -f build/Makefile ]] || cmake --preset default
  cmake --build build --parallel "$(getconf _NPROCESSORS_ONLN)" --target "${@:-all}"
}

# Runs the tests of a build folder. Further arguments go to CTest.
run_tests() {
  ctest --test-dir "$1" --parallel "$(getconf _NPROCESSORS_ONLN)" --output-on-failure \
    --no-tests=error "${@:2}"
}
