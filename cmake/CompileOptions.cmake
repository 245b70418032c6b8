# One INTERFACE target carries the options every target of the project is built with.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_library(lindmar_options INTERFACE)
target_compile_options(lindmar_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
target_compile_definitions(lindmar_options INTERFACE
  QT_NO_KEYWORDS
  QT_NO_CAST_FROM_BYTEARRAY
  QT_USE_QSTRINGBUILDER
  QT_NO_FOREACH)
# Linking with --as-needed and -z defs catches a missing library at link time
# instead of at dlopen time. Not in the fuzzing build: there the shared
# libraries take the sanitizer's runtime from the executable.
if(LINDMAR_FUZZ)
  target_link_options(lindmar_options INTERFACE -Wl,--as-needed)
else()
  target_link_options(lindmar_options INTERFACE -Wl,--as-needed $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:-Wl,-z,defs>)
endif()

# What keeps a cold build short (see the README's developer notes):
# - unity builds: each target compiles its sources in batches, so the Qt,
#   JSON and coroutine headers are parsed once per batch instead of once per
#   file. A file's internal names must therefore be unique within its target.
# - line tables only as debug information: backtraces and profiles keep file
#   and line, objects and links shrink several times.
# - mold links the many test executables in a fraction of ld's time.
# - static libraries are thin archives: they name their objects rather than
#   hold a copy, so a build folder keeps each object once. Nothing outside
#   the build folder links them.
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
target_compile_options(lindmar_options INTERFACE $<$<CONFIG:RelWithDebInfo,Debug>:-g1>)
# In a batch every source is an included file to GCC, so it reports the
# coroutine frames of a source's own internal types as a header's type using
# an internal one. The warning stays on where sources compile one by one;
# clang (the fuzzing build) has no such warning.
target_compile_options(lindmar_options INTERFACE
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<BOOL:$<TARGET_PROPERTY:UNITY_BUILD>>>:-Wno-subobject-linkage>)
find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  target_link_options(lindmar_options INTERFACE -fuse-ld=mold)
endif()
