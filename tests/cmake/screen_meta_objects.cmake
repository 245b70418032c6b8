# cmake -DSOURCES=<folder> -P screen_meta_objects.cmake
# Fails for a screen class (one that derives, through any of the folder's
# classes, from tk::Screen) whose body does not open with Q_OBJECT: without
# it the class has its base's meta-object, so qobject_cast, findChild and
# findChildren by its type match any screen of that base.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE headers "${SOURCES}/*.h" "${SOURCES}/*.cpp")
set(classes "")
foreach(header IN LISTS headers)
  file(READ "${header}" text)
  # The declaration up to its brace, then the body's first line.
  string(REGEX MATCHALL "\nclass [A-Za-z0-9_]+( final)? *: *public [A-Za-z0-9_:]+[^{;]*{\n[^\n]*" declarations "${text}")
  foreach(declaration IN LISTS declarations)
    string(REGEX REPLACE "^\nclass ([A-Za-z0-9_]+).*" "\\1" name "${declaration}")
    string(REGEX REPLACE "^[^:]*: *public ([A-Za-z0-9_:]+).*" "\\1" base "${declaration}")
    string(REGEX REPLACE ".*::" "" base "${base}")
    list(APPEND classes ${name})
    set(base_of_${name} ${base})
    set(file_of_${name} ${header})
    string(REGEX MATCH "{\n +Q_OBJECT$" opens_with_macro "${declaration}")
    set(meta_of_${name} "${opens_with_macro}")
  endforeach()
endforeach()

# Screens: tk::Screen, then every class whose base is a screen, until no more join.
set(screens Screen)
set(grew TRUE)
while(grew)
  set(grew FALSE)
  foreach(name IN LISTS classes)
    if(NOT name IN_LIST screens AND base_of_${name} IN_LIST screens)
      list(APPEND screens ${name})
      set(grew TRUE)
    endif()
  endforeach()
endwhile()

list(LENGTH screens count)
if(count LESS 50)
  message(FATAL_ERROR "found only ${count} screen classes under ${SOURCES}: the scan no longer reads the declarations")
endif()
set(missing "")
foreach(name IN LISTS screens)
  if(NOT name STREQUAL "Screen" AND NOT meta_of_${name})
    file(RELATIVE_PATH where "${SOURCES}" "${file_of_${name}}")
    list(APPEND missing "${name} (${where})")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " shown)
  message(FATAL_ERROR "screen classes without Q_OBJECT first in their body:\n  ${shown}")
endif()
message(STATUS "${count} screen classes, each with its own meta-object")
