# plotvik_library(<target> <STATIC|SHARED> [LINKS <targets>...]
#                 [PRIVATE_LINKS <targets>...])
# A library made of every .cpp below src/ of the current folder, with
# include/ as its public header folder.
#
# A stand-in keeps what it offers beyond the real platform (for the host,
# the tests and the other stand-ins) in standin/ beside include/. Those
# headers are the library's own and reach others only through the target
# <target>_standin, which the plug-in's layers never link: a plug-in file
# that includes one fails to build.
function(plotvik_library target kind)
  cmake_parse_arguments(ARG "" "" "LINKS;PRIVATE_LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  add_library(${target} ${kind} ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  if(ARG_LINKS)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  endif()
  if(ARG_PRIVATE_LINKS)
    target_link_libraries(${target} PRIVATE ${ARG_PRIVATE_LINKS})
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/standin)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/standin)
    add_library(${target}_standin INTERFACE)
    target_include_directories(${target}_standin INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/standin)
    target_link_libraries(${target}_standin INTERFACE ${target})
  endif()
endfunction()

# plotvik_test(<name> [LINKS <targets>...])
# One test program per folder of tests/, made of every .cpp in it and the
# shared test support (tests/support); each
# GoogleTest case becomes a CTest test. Tests run in the build folder, where
# the install folder and the registry file of the build lie.
function(plotvik_test name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_LINKS} pv_standin plotvik_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE
    PLOTVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PLOTVIK_BINARY_DIR="${PROJECT_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(test_${name}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    TEST_PREFIX "${name}."
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120)
endfunction()

# plotvik_add_child_folders([EXCEPT <names>...])
# Every child folder of the current one that has a CMakeLists.txt joins the
# build, so that a test program, a benchmark or a piece of the host can be
# added without touching its parent.
function(plotvik_add_child_folders)
  cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(NOT child IN_LIST ARG_EXCEPT AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# plotvik_layer(<target> [FOLDERS <folders>...] [LINKS <targets>...])
# One layer of the plug-in: a static library of the .cpp files of its
# folders (the current folder when none is named). Its folders are its only
# include roots, and it sees only the layers it links, all of them below
# it; so a header of a higher layer, or of a layer not linked, cannot be
# included and a wrong-way include fails the build.
function(plotvik_layer target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(sources)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${ARG_FOLDERS})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
endfunction()
