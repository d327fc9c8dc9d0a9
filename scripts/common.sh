# Shared by the scripts in this folder.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What each Debian package provides, as a test that works on any system.
provides() {
  case $1 in
    ninja-build) command -v ninja ;;
    libncurses-dev) pkg-config --exists ncursesw ;;
    libsqlite3-dev) pkg-config --exists sqlite3 ;;
    libgmock-dev) pkg-config --exists gmock gtest ;;
    *) command -v "$1" ;;
  esac >/dev/null 2>&1
}

# need PACKAGE...: installs those that are missing, together with what every build needs.
need() {
  local package missing=() as_root=()
  for package in g++ cmake ninja-build pkg-config libncurses-dev libsqlite3-dev "$@"; do
    provides "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if ! command -v apt-get >/dev/null; then
    echo "Please install your system's equivalents of these Debian packages: ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_in FOLDER TARGETS [CMAKE OPTION...]
# Warnings are errors only if the environment has TUNEBOOK_STRICT=ON.
build_in() {
  local folder=$root/$1 targets
  read -ra targets <<<"$2"
  shift 2
  cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING \
    -DTUNEBOOK_STRICT="${TUNEBOOK_STRICT:-OFF}" "$@" >/dev/null
  cmake --build "$folder" --target "${targets[@]}"
}

# Every C++ file, by its path from the root.
sources() {
  find platform database converter tests bench -name '*.cpp' -o -name '*.h'
}
