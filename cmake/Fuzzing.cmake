# The libFuzzer targets (fuzz/) exist only in a build configured with clang
# and LINDMAR_FUZZ=ON, which scripts/fuzz makes in its own folder. There every
# source is compiled with the fuzzer's coverage and AddressSanitizer, so the
# fuzzer sees into the parsers it drives. The normal (gcc) build has none of
# this.
option(LINDMAR_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(LINDMAR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LINDMAR_FUZZ needs clang as the C++ compiler (CXX=clang++); see scripts/fuzz")
  endif()
  # Not with UndefinedBehaviorSanitizer as well: clang 14 cannot emit the
  # coroutine sources with all three ("Cannot represent a difference across
  # sections").
  add_compile_options(-fsanitize=fuzzer-no-link,address)
  add_link_options(-fsanitize=address)
endif()
