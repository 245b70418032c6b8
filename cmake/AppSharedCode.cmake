# The test and benchmark programs take the app's code from one shared library,
# app_shared_code, instead of linking a copy of it each: a copy with its debug
# information weighs 100 MB or more, and a hundred of them filled most of a
# build folder and most of its link time. app_shared_code holds the static
# libraries App is made of, whole and with their symbols visible. A program
# still names the static libraries it uses, for their include paths and the
# libraries they need, and has app_shared_code put first on its link line:
# the linker then takes every symbol of those libraries from it and nothing
# from their archives. App, AppE2e and the modules are libraries, not
# programs: they keep their own static copy and one export each.

# _lindmar_static_closure(<out> <item>...): the project's static libraries
# among the link items and among everything they link, transitively.
function(_lindmar_static_closure out)
  set(found "")
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" item "${item}")
    if(NOT TARGET "${item}" OR item IN_LIST found)
      continue()
    endif()
    get_target_property(type ${item} TYPE)
    get_target_property(imported ${item} IMPORTED)
    if(NOT type STREQUAL "STATIC_LIBRARY" OR imported)
      continue()
    endif()
    list(APPEND found ${item})
    get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND queue ${links})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# lindmar_add_app_shared_code(): makes app_shared_code from App's static
# libraries; called once App and everything it links are defined.
function(lindmar_add_app_shared_code)
  get_target_property(app_links App LINK_LIBRARIES)
  _lindmar_static_closure(parts ${app_links})
  set(anchor ${CMAKE_BINARY_DIR}/app_shared_code_anchor.cpp)
  file(CONFIGURE OUTPUT ${anchor} CONTENT "")
  add_library(app_shared_code SHARED ${anchor})
  # The archives are linked whole once each, ahead of everything: named as
  # libraries, those in a cycle would come whole twice, which GNU ld refuses.
  # Named as libraries too, they bring what they link and pull nothing more.
  set(archives "")
  foreach(part IN LISTS parts)
    list(APPEND archives $<TARGET_FILE:${part}>)
  endforeach()
  target_link_options(app_shared_code PRIVATE LINKER:--whole-archive ${archives} LINKER:--no-whole-archive)
  target_link_libraries(app_shared_code PRIVATE lindmar_options ${parts})
  # Calls within the library bind to its own functions, as they do in App,
  # and need no symbol lookup when a program starts.
  target_link_options(app_shared_code PRIVATE -Wl,-Bsymbolic-functions)
endfunction()

# lindmar_link_app_shared_code(<directory>...): every executable defined in
# the directories or below them takes the app's code from app_shared_code;
# called once they have all been added.
function(lindmar_link_app_shared_code)
  foreach(dir IN LISTS ARGN)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        get_target_property(links ${target} LINK_LIBRARIES)
        if(NOT links)
          set(links "")
        endif()
        set_property(TARGET ${target} PROPERTY LINK_LIBRARIES app_shared_code ${links})
      endif()
    endforeach()
    get_property(below DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    lindmar_link_app_shared_code(${below})
  endforeach()
endfunction()
