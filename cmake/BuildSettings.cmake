# Build settings: every fixed value the app is built with lives in
# config/settings.cmake, never in code. A value is taken, first match wins, from
#   1. the environment at configure time:   LINDMAR_<NAME>=... cmake ...
#   2. a cache entry:                       cmake -DLINDMAR_<NAME>=...
#   3. the untracked file config/local.cmake: set(LINDMAR_<NAME> "...")
#   4. the committed default.
# The values are written into a generated header; none is ever printed.

set(LINDMAR_SETTINGS_DECLS "")

# Turns API_ROOT into kApiRoot.
function(_lindmar_setting_identifier name out)
  string(TOLOWER "${name}" lower)
  string(REPLACE "_" ";" words "${lower}")
  set(id "k")
  foreach(word IN LISTS words)
    string(SUBSTRING "${word}" 0 1 first)
    string(SUBSTRING "${word}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    string(APPEND id "${first}${rest}")
  endforeach()
  set(${out} "${id}" PARENT_SCOPE)
endfunction()

function(_lindmar_setting_value name default out)
  set(var LINDMAR_${name})
  # config/local.cmake sets plain variables, which would hide a -D cache
  # entry of the same name; the cache entry is read first.
  if(DEFINED ENV{${var}})
    set(value "$ENV{${var}}")
  elseif(DEFINED CACHE{${var}})
    set(value "$CACHE{${var}}")
  elseif(DEFINED ${var})
    set(value "${${var}}")
  else()
    set(value "${default}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(_lindmar_cxx_literal text out)
  if(text MATCHES "[\r\n]")
    message(FATAL_ERROR "A build setting may not contain a line break")
  endif()
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# lindmar_setting(<NAME> <default> [SECRET]): one text value. SECRET values are
# also listed in settings::kSecretValues, so that logs and reports can be
# scrubbed of them.
set(LINDMAR_SECRET_IDS "")
macro(lindmar_setting name default)
  _lindmar_setting_value(${name} "${default}" _value)
  set(LINDMAR_${name}_VALUE "${_value}")
  _lindmar_setting_identifier(${name} _id)
  _lindmar_cxx_literal("${_value}" _literal)
  string(APPEND LINDMAR_SETTINGS_DECLS "inline constexpr char ${_id}[] = ${_literal};\n")
  if("${ARGN}" STREQUAL "SECRET")
    list(APPEND LINDMAR_SECRET_IDS "std::string_view(${_id})")
  endif()
endmacro()

# lindmar_setting_list(<NAME> <item>...): a list of texts (";"-separated when
# given from the environment or the command line).
macro(lindmar_setting_list name)
  _lindmar_setting_value(${name} "${ARGN}" _items)
  _lindmar_setting_identifier(${name} _id)
  set(_literals "")
  foreach(_item IN LISTS _items)
    _lindmar_cxx_literal("${_item}" _literal)
    list(APPEND _literals "${_literal}")
  endforeach()
  list(JOIN _literals ", " _joined)
  string(APPEND LINDMAR_SETTINGS_DECLS "inline constexpr std::string_view ${_id}[] = {${_joined}};\n")
endmacro()

if(EXISTS ${CMAKE_SOURCE_DIR}/config/local.cmake)
  include(${CMAKE_SOURCE_DIR}/config/local.cmake)
endif()
include(${CMAKE_SOURCE_DIR}/config/settings.cmake)
list(JOIN LINDMAR_SECRET_IDS ", " _secrets)
string(APPEND LINDMAR_SETTINGS_DECLS "inline constexpr std::string_view kSecretValues[] = {${_secrets}};\n")
configure_file(${CMAKE_SOURCE_DIR}/config/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/config/build_settings.h @ONLY)
