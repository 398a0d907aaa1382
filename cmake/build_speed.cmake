# What makes a build from a fresh clone quick: a compiler cache shared by all
# clones and build trees, and a fast linker.

# The compiler cache, through a launcher that makes its entries independent
# of where the clone lies (paths under the source tree hash as relative ones)
# and lets precompiled headers be cached.
find_program(KORVELA_CCACHE_PROGRAM ccache)
if(KORVELA_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(launcher ${CMAKE_BINARY_DIR}/ccache-launcher)
  file(CONFIGURE OUTPUT ${launcher} @ONLY CONTENT [[#!/bin/sh
export CCACHE_BASEDIR='@CMAKE_SOURCE_DIR@'
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
exec '@KORVELA_CCACHE_PROGRAM@' "$@"
]])
  file(CHMOD ${launcher} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
       WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

# mold links the test programs several times faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=mold" KORVELA_HAVE_MOLD)
if(KORVELA_HAVE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# korvela_precompile(TARGET HEADER): precompiles HEADER for TARGET (when
# KORVELA_PCH is on).
function(korvela_precompile target header)
  if(KORVELA_PCH)
    target_precompile_headers(${target} PRIVATE ${header})
  endif()
endfunction()
