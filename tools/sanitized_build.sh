# Sourced by test.sh and fuzz.sh: the clang build with AddressSanitizer,
# UndefinedBehaviorSanitizer and the fuzz targets, and the sanitizer settings
# every run under it shares. Expects to be sourced from the source folder.

# pellora_configure_sanitized BUILD_FOLDER
# Line tables only: the sanitizers' reports keep their files and lines, and the
# build (most of a run on a two-core machine) takes about a fifth less.
# Programs are linked by LLVM's linker where it is installed (tools/setup.sh
# installs it): it links the sanitized programs in half the time.
pellora_configure_sanitized() {
  local linker=()
  if command -v ld.lld >/dev/null 2>&1; then
    linker=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)
  fi
  CC=clang CXX=clang++ cmake -S . -B "$1" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug -DPELLORA_SANITIZE=ON -DPELLORA_FUZZ=ON \
    -DCMAKE_C_FLAGS_DEBUG="" -DCMAKE_CXX_FLAGS_DEBUG="" \
    -DCMAKE_C_FLAGS="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" \
    "${linker[@]}" >/dev/null
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Found from this file, so the settings hold wherever they are sourced from.
pellora_tools="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export LSAN_OPTIONS="suppressions=$pellora_tools/lsan.supp:print_suppressions=0"
