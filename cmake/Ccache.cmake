# Use ccache when it is installed. The base directory is the source tree, so a
# fresh clone in another folder hashes to the same keys and reuses the cache;
# precompiled headers need the sloppiness below to be cacheable at all. One
# build with debug information and precompiled headers fills several GB, more
# than ccache's default size, so the cache may grow larger.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(ccache_launcher
      ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_NOHASHDIR=true
      CCACHE_MAXSIZE=20G
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ccache_launcher})
  message(STATUS "ccache: ${CCACHE_PROGRAM}")
endif()
