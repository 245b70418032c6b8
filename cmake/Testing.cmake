# lindmar_add_test(<name> SOURCES ... [LIBS ...] [DISPLAY])
# One GoogleTest executable per area, registered with CTest as one test. DISPLAY
# tests run on the X server that scripts/test starts (Xvfb); the others run on
# Qt's offscreen platform.
function(lindmar_add_test name)
  cmake_parse_arguments(ARG "DISPLAY" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE lindmar_options test_support ${ARG_LIBS})
  lindmar_test_code(${name})
  add_test(NAME ${name} COMMAND ${name})
  if(ARG_DISPLAY)
    set_tests_properties(${name} PROPERTIES LABELS display
      ENVIRONMENT "QT_QPA_PLATFORM=xcb;QTWEBENGINE_DISABLE_SANDBOX=1")
  else()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  lindmar_test_timeout(${name} 300)
endfunction()

# lindmar_test_timeout(<test> <seconds>): the test's time limit, as
# lindmar_test_seconds gives it for this build.
function(lindmar_test_timeout test seconds)
  lindmar_test_seconds(seconds ${seconds})
  set_tests_properties(${test} PROPERTIES TIMEOUT ${seconds})
endfunction()

# lindmar_test_seconds(<out> <seconds>): the time a test of `seconds` gets in
# this build, for tests registered as they are discovered: the sanitized build
# runs several times slower, so there four times as long.
function(lindmar_test_seconds out seconds)
  if(LINDMAR_SANITIZE)
    math(EXPR seconds "${seconds} * 4")
  endif()
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# lindmar_test_code(<target>): a target of test code. It shares the tests'
# precompiled header and is built without optimisation, which cuts its
# compile time by a third or more; the libraries it tests keep theirs, so the
# tests run as fast.
# Test macros spell each test's file (__FILE__) into the code; mapped to
# its path in the tree, a clone elsewhere still compiles the same objects.
function(lindmar_test_code target)
  target_precompile_headers(${target} REUSE_FROM test_pch)
  target_compile_options(${target} PRIVATE -O0 -fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)
endfunction()
