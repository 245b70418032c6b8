# The memory-safety build that `scripts/test --sanitize` makes in a folder of
# its own: every source with AddressSanitizer and UndefinedBehaviorSanitizer,
# so a use after free, a double destruction, an overflow or undefined
# behaviour stops the test that reaches it with a report. gcc only: it is the
# compiler of the normal build, and its coroutines are the ones checked.
# Benchmarks are left out of this build, as their figures would mean nothing.
option(LINDMAR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(LINDMAR_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "LINDMAR_SANITIZE is the gcc build's check; configure with g++")
  endif()
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
