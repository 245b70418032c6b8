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
# instead of at dlopen time.
target_link_options(lindmar_options INTERFACE -Wl,--as-needed $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:-Wl,-z,defs>)
