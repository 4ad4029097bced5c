# Shared warning and sanitizer flags, and helpers that build one folder as one target.

add_library(zuli_flags INTERFACE)
target_compile_options(zuli_flags INTERFACE -Wall -Wextra -Wpedantic)
# In a batch every source is an included file, so GCC takes the anonymous-namespace types in
# its coroutine frames for a header's: a false alarm.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(zuli_flags INTERFACE -Wno-subobject-linkage)
endif()
if(ZULI_SANITIZE)
  target_compile_options(zuli_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(zuli_flags INTERFACE -fsanitize=address,undefined)
  # clang 14 cannot emit its function-type check beside the fuzzer's coverage counters in a
  # coroutine ("Cannot represent a difference across sections"); the other checks stay.
  if(ZULI_FUZZ)
    target_compile_options(zuli_flags INTERFACE -fno-sanitize=function)
  endif()
endif()

# zuli_library(<target> <folder> [DEPS ...] [EXCLUDE ...]): a static library of every .cpp below
# <folder>, less the files named in EXCLUDE (paths relative to <folder>) and less every sub-folder
# that has a CMakeLists.txt of its own: such a folder is a library of its own.
function(zuli_library target folder)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*/CMakeLists.txt)
  foreach(list_file ${own_lists})
    get_filename_component(sub ${list_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${sub}/")
  endforeach()
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${folder}/${excluded})
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC zuli_flags ${ARG_DEPS})
endfunction()

# zuli_test(<target> <folder> [DEPS ...]): one GoogleTest program of the .cpp files in <folder>
# (not below it: each sub-folder is a program of its own, see zuli_tests_under).
function(zuli_test target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  # Every program sets ZULI_SOURCE_DIR, ZULI_BUILD_DIR and XDG_DATA_HOME=<build>/test-home
  # itself (tests/support/TestEnvironment.cpp): tests keep their user data in the build folder,
  # never in $HOME, and run the same by hand as under ctest. (A list-valued ENVIRONMENT
  # property does not survive gtest_discover_tests: only its first entry was set.)
  add_executable(${target} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE ZULI_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                               ZULI_TEST_BUILD_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(${target} PRIVATE zuli_flags ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

# zuli_tests_under(<folder> DEPS ...): a test program per folder below <folder> that holds tests,
# named after its path (tests/engine/physics -> engine_physics_tests), so that a broken test in
# one folder does not stop the others from building.
function(zuli_tests_under folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  set(dirs "")
  foreach(source ${sources})
    get_filename_component(dir ${source} DIRECTORY)
    list(APPEND dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(dir ${dirs})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${dir})
    string(REPLACE "/" "_" name ${rel})
    file(RELATIVE_PATH folder_rel ${CMAKE_SOURCE_DIR} ${dir})
    zuli_test(${name}_tests ${folder_rel} DEPS ${ARG_DEPS})
  endforeach()
endfunction()
