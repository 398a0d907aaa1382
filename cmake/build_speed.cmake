# What makes a build from a fresh clone quick: a compiler cache shared by all
# clones and build trees, and a fast linker. (Precompiled headers were tried
# and lost: the test files' time goes into code generation, not parsing, and
# loading a 200 MB header image into every compilation cost more than it
# saved.)

# The compiler cache, through a launcher that makes its entries independent
# of where the clone lies (paths under the source tree hash as relative ones,
# the working folder not at all).
find_program(KORVELA_CCACHE_PROGRAM ccache)
if(KORVELA_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(launcher ${CMAKE_BINARY_DIR}/ccache-launcher)
  file(CONFIGURE OUTPUT ${launcher} @ONLY CONTENT [[#!/bin/sh
export CCACHE_BASEDIR='@CMAKE_SOURCE_DIR@'
export CCACHE_NOHASHDIR=1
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
