# lindmar_add_test(<name> SOURCES ... [LIBS ...] [DISPLAY])
# One GoogleTest executable per area, registered with CTest as one test. DISPLAY
# tests run on the X server that scripts/test starts (Xvfb); the others run on
# Qt's offscreen platform.
function(lindmar_add_test name)
  cmake_parse_arguments(ARG "DISPLAY" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE lindmar_options test_support ${ARG_LIBS})
  target_precompile_headers(${name} REUSE_FROM test_pch)
  # tests/support/fixture_file.h reads the JSON fixtures from here.
  target_compile_definitions(${name} PRIVATE TEST_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
  add_test(NAME ${name} COMMAND ${name})
  if(ARG_DISPLAY)
    set_tests_properties(${name} PROPERTIES LABELS display
      ENVIRONMENT "QT_QPA_PLATFORM=xcb;QTWEBENGINE_DISABLE_SANDBOX=1")
  else()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
