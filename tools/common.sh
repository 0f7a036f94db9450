# Shared by tools/run and tools/test: install what is missing, then configure and build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-noto-cjk xvfb xauth qt6-translations-l10n)
# The fuzz targets and the sanitizer build need clang and its sanitizer and
# libFuzzer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The Windows compile check of the core needs the MinGW-w64 cross-compiler.
MINGW_PACKAGES=(g++-mingw-w64-x86-64-posix)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# How many compile jobs a build runs (and tests at once): every core unless
# VENDRIK_JOBS says fewer, e.g. VENDRIK_JOBS=2 on a small laptop.
JOBS="${VENDRIK_JOBS:-$(nproc)}"

# build DIR [cmake options...]
# VENDRIK_WERROR=ON (CI) makes every warning an error. TARGETS, where set,
# names the only targets to build (an array), else every target is built.
build() {
  local dir="$1"; shift
  # A build folder configured with another compiler is configured afresh.
  local arg
  for arg in "$@"; do
    if [[ "$arg" == -DCMAKE_CXX_COMPILER=* && -f "$dir/CMakeCache.txt" ]] &&
       ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=.*${arg#-DCMAKE_CXX_COMPILER=}\$" "$dir/CMakeCache.txt"; then
      rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
    fi
  done
  local launcher=()
  # A compiler cache, where the machine has one, makes rebuilds in several checkouts cheap.
  if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="$ROOT"
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$ROOT" -B "$dir" -G Ninja "${launcher[@]}" -DVENDRIK_WERROR="${VENDRIK_WERROR:-OFF}" "$@" >/dev/null
  local only=()
  [ -n "${TARGETS+x}" ] && only=(--target "${TARGETS[@]}")
  cmake --build "$dir" -j "$JOBS" "${only[@]}"
}
