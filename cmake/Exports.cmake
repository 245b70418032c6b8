# lindmar_export_only(<target> <symbol>...): the shared library or module
# exports the named C symbols and nothing else. Hidden visibility covers only
# the target's own sources; the static libraries linked into it would export
# all of theirs, so a version script makes everything else local.
function(lindmar_export_only target)
  list(JOIN ARGN "; " globals)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_exports.map)
  file(CONFIGURE OUTPUT ${script} CONTENT "{\n  global: ${globals};\n  local: *;\n};\n")
  target_link_options(${target} PRIVATE -Wl,--version-script=${script})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()

# lindmar_add_app_library(<name> EXPORTS <symbol>... [SOURCES <source>...]):
# a shared library the engine view can load as the app, made of App's entry
# point and libraries (only relinked) plus SOURCES. App is one; the
# end-to-end tests' AppE2e another.
function(lindmar_add_app_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXPORTS;SOURCES")
  add_library(${name} SHARED ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE lindmar_options app_entry app_main app_core toolkit settings)
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  lindmar_export_only(${name} ${arg_EXPORTS})
  # The library loads AppWeb from its own folder when it first shows a web
  # page, AppPdf when it first shows a PDF and the video player module when
  # the first video is made, so whatever builds it builds them too.
  add_dependencies(${name} AppWeb AppPdf VideoPlayer)
endfunction()
