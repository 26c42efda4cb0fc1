# Sourced by test.sh and fuzz.sh: the clang build with AddressSanitizer,
# UndefinedBehaviorSanitizer and the fuzz targets, and the sanitizer settings
# every run under it shares. Expects to be sourced from the source folder.

# pellora_configure_sanitized BUILD_FOLDER
pellora_configure_sanitized() {
  CC=clang CXX=clang++ cmake -S . -B "$1" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug -DPELLORA_SANITIZE=ON -DPELLORA_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="-O1 -g" >/dev/null
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
