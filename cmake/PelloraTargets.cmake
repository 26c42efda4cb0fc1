# Target helpers shared by every folder.
#
# Core libraries never see wxWidgets: they get no wx include path, and a
# configure-time scan refuses any wx header in their sources, so the headless
# core stays buildable and testable without a display.

set(PELLORA_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# Every target compiles for threads (most get -pthread from their libraries
# anyway): a precompiled header holds only for files compiled the same way.
function(pellora_apply_common target)
  target_compile_options(${target} PRIVATE ${PELLORA_WARNINGS} -pthread)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# pellora_precompiled(target host HEADER): the standard (and for the wx side
# wxWidgets') headers are most of a file's compile. Each kind of target
# parses them once, in its host, a target of the same kind holding no code;
# every other target of that kind reuses the host's header.
function(pellora_precompiled target host header)
  if(target STREQUAL host)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/${header})
    # Without its headers' file times in it, a header a compiler cache gives
    # back still holds after a checkout touches those headers.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
  else()
    target_precompile_headers(${target} REUSE_FROM ${host})
  endif()
endfunction()

function(pellora_refuse_wx target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(src IN LISTS sources)
    if(NOT IS_ABSOLUTE "${src}")
      set(src "${dir}/${src}")
    endif()
    if(EXISTS "${src}")
      file(STRINGS "${src}" hits REGEX "#[ \t]*include[ \t]*[<\"]wx/")
      if(hits)
        message(FATAL_ERROR "core target ${target} includes a wx header in ${src}")
      endif()
    endif()
  endforeach()
endfunction()

# pellora_core_library(name SOURCES ... [DEPS ...])
function(pellora_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  pellora_apply_common(${name})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
  # The fuzz targets are guided through the core's own branches.
  if(PELLORA_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  pellora_refuse_wx(${name})
  pellora_precompiled(${name} pellora_core_pch tools/precompiled/CoreHeaders.h)
endfunction()

# pellora_gui_library(name SOURCES ... [DEPS ...]): the wx side.
function(pellora_gui_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  pellora_apply_common(${name})
  target_link_libraries(${name} PUBLIC pellora_wx ${ARG_DEPS})
  pellora_precompiled(${name} pellora_gui_pch tools/precompiled/GuiHeaders.h)
endfunction()

if(PELLORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# wxWidgets, for the GUI side only.
function(pellora_find_wx)
  if(TARGET pellora_wx)
    return()
  endif()
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS aui propgrid ribbon webview adv html xml core base)
  pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
  add_library(pellora_wx INTERFACE)
  target_include_directories(pellora_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(pellora_wx INTERFACE ${wxWidgets_DEFINITIONS})
  target_compile_options(pellora_wx INTERFACE ${wxWidgets_CXX_FLAGS})
  target_link_libraries(pellora_wx INTERFACE ${wxWidgets_LIBRARIES} PkgConfig::GTK3)
endfunction()
pellora_find_wx()

pellora_core_library(pellora_core_pch SOURCES ${PROJECT_SOURCE_DIR}/tools/precompiled/Host.cpp)
pellora_gui_library(pellora_gui_pch SOURCES ${PROJECT_SOURCE_DIR}/tools/precompiled/Host.cpp)

# pellora_fuzz_target(name SOURCES ... DEPS ... [RUNS n] [CORPUS dir])
# A libFuzzer program; the test command runs it for a short, fixed number
# of inputs over its seed corpus. Long runs are done by hand.
function(pellora_fuzz_target name)
  cmake_parse_arguments(ARG "" "RUNS;CORPUS" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_RUNS)
    set(ARG_RUNS 20000)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  pellora_apply_common(${name})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  # New inputs go to a folder of the build tree; the seed corpus in the
  # source tree is only read.
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
  file(MAKE_DIRECTORY ${work})
  # A fixed seed keeps the short run the same on every machine.
  set(args -runs=${ARG_RUNS} -seed=1 -max_len=65536 -rss_limit_mb=2048 ${work})
  if(ARG_CORPUS)
    list(APPEND args ${ARG_CORPUS})
  endif()
  add_test(NAME ${name} COMMAND ${name} ${args})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 300)
endfunction()

# pellora_benchmark(name SOURCES ... DEPS ...)
function(pellora_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  pellora_apply_common(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# pellora_folder_library(name [GUI] DEPS ...): a library of every .cpp in the
# calling folder (not its subfolders). A folder with no sources yet gives an
# interface library, so dependents link the same way before and after.
function(pellora_folder_library name)
  cmake_parse_arguments(ARG "GUI" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(SORT sources)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    if(ARG_DEPS)
      target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
    if(ARG_GUI)
      target_link_libraries(${name} INTERFACE pellora_wx)
    endif()
  elseif(ARG_GUI)
    pellora_gui_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  else()
    pellora_core_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  endif()
endfunction()

# pellora_version_note(target version): the deliverable carries its product
# version as an ELF note, which the update check reads back.
function(pellora_version_note target version)
  add_library(${target}_version_note OBJECT ${PROJECT_SOURCE_DIR}/resources/version/VersionNote.c)
  target_compile_definitions(${target}_version_note PRIVATE PELLORA_NOTE_VERSION="${version}")
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_version_note>)
endfunction()

# pellora_language_pack(target TABLE file.tsv OUTPUT_NAME name [OUTPUT_DIR dir]):
# a data-only shared library holding the table behind the two exported
# symbols the program reads, with no code and no other exports.
function(pellora_language_pack target)
  cmake_parse_arguments(ARG "" "TABLE;OUTPUT_NAME;OUTPUT_DIR" "" ${ARGN})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_strings.c)
  set(maker ${PROJECT_SOURCE_DIR}/langpack/MakePack.cmake)
  set(exports ${PROJECT_SOURCE_DIR}/langpack/exports.map)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${ARG_TABLE} -DOUTPUT=${source} -P ${maker}
    DEPENDS ${ARG_TABLE} ${maker}
    COMMENT "Making the string table of ${ARG_OUTPUT_NAME}.so"
    VERBATIM)
  add_library(${target} SHARED ${source})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${ARG_OUTPUT_NAME} SUFFIX ".so"
    C_VISIBILITY_PRESET hidden LINK_DEPENDS ${exports})
  if(ARG_OUTPUT_DIR)
    set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIR})
  endif()
  # Sanitizers would add code (global registration) to a pack that must
  # hold none.
  target_compile_options(${target} PRIVATE -Wall -Wextra -fno-sanitize=all)
  # No start-up files and no libraries: nothing in it runs.
  target_link_options(${target} PRIVATE -fno-sanitize=all -nostartfiles -nodefaultlibs
    -Wl,--version-script=${exports})
endfunction()
