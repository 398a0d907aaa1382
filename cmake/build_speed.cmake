# What makes a build from a fresh clone quick: a compiler cache shared by all
# clones and build trees, a fast linker, and files compiled several to a unit.
# (Precompiled headers were tried and lost: loading a 200 MB header image into
# every compilation cost nearly as much as it saved.)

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

# korvela_units(OUT NAME [ALONE FILES...] SOURCES FILES...): units that
# compile the .cpp files of SOURCES several at a time, but those of them
# named in ALONE (their file-local names clash with another file's, or they
# carry options of their own). Reading the Qt headers is most of a product
# file's compile time and half of a test file's, and a unit reads them once.
# The units name the files by their path from the source folder, so every
# clone compiles the same text and the compiler cache serves them all. OUT
# gets the units, the files of ALONE and every other file listed, the .cpp
# files in units as headers (listed for editors and for moc, compiled only
# through the units). With KORVELA_UNITS off, OUT gets the files as they are.
option(KORVELA_UNITS "Compile the files several at a time" ON)
function(korvela_units out name)
  cmake_parse_arguments(U "" "" "ALONE;SOURCES" ${ARGN})
  if(NOT KORVELA_UNITS)
    # Files whose file-local names clash stay out of CMake's own unity
    # build too (CMAKE_UNITY_BUILD), should a tree turn that on instead.
    if(U_ALONE)
      set_source_files_properties(${U_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
    set(${out} ${U_SOURCES} PARENT_SCOPE)
    return()
  endif()
  set(alone)
  foreach(source ${U_ALONE})
    get_filename_component(source ${source} ABSOLUTE)
    list(APPEND alone ${source})
  endforeach()
  set(sources)
  set(others)
  foreach(source ${U_SOURCES})
    get_filename_component(source ${source} ABSOLUTE)
    if(source IN_LIST alone)
      continue()
    elseif(source MATCHES "\\.cpp$")
      list(APPEND sources ${source})
    else()
      list(APPEND others ${source})
    endif()
  endforeach()
  list(SORT sources)
  # At most six files to a unit, the units as even as they come: one unit
  # must not hold up the end of the build.
  list(LENGTH sources total)
  math(EXPR unit_count "(${total} + 5) / 6")
  set(units)
  set(content "")
  set(count 0)
  set(index 0)
  foreach(source ${sources})
    file(RELATIVE_PATH from_root ${PROJECT_SOURCE_DIR} ${source})
    string(APPEND content "#include \"${from_root}\"\n")
    math(EXPR count "${count} + 1")
    # The files before the end of unit `index`.
    math(EXPR unit_end "(${index} + 1) * ${total} / ${unit_count}")
    if(count EQUAL unit_end)
      set(unit ${CMAKE_CURRENT_BINARY_DIR}/${name}_units/unit_${index}.cpp)
      file(CONFIGURE OUTPUT ${unit} CONTENT "${content}")
      list(APPEND units ${unit})
      set(content "")
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  # gcc takes a file compiled inside a unit for a header, and then warns of
  # every use of the file's own unnamed namespace.
  if(units AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set_source_files_properties(${units} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  endif()
  if(sources)
    set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
  endif()
  set(${out} ${units} ${alone} ${sources} ${others} PARENT_SCOPE)
endfunction()
