# cmake -DINPUT=<table.tsv> -DOUTPUT=<pack.c> -P MakePack.cmake
# Writes the string table as the pack's two exported data symbols.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n  " bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"/* Generated from ${INPUT}; do not edit. */
#include <stdint.h>
__attribute__((visibility(\"default\"))) const unsigned char pellora_lang_strings[${size} + 1] = {
  ${bytes}0};
__attribute__((visibility(\"default\"))) const uint32_t pellora_lang_strings_size = ${size};
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
