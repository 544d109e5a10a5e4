# vurna_room(<target> [RECURSE] [USES <libraries>...] [HIDES <libraries>...])
#
# Makes the sources of the current folder a library. Its headers are reached through a private
# include folder that holds nothing else, so only a target that links the room can include them.
function(vurna_room target)
  cmake_parse_arguments(ARG "RECURSE" "" "USES;HIDES" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  endif()
  list(FILTER sources EXCLUDE REGEX "(/main|_test)\\.cpp$")
  add_library(${target} STATIC ${sources})

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(door ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET folder PARENT_PATH above)
  file(MAKE_DIRECTORY ${door}/${above})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${door}/${folder} SYMBOLIC)

  target_include_directories(${target} PUBLIC ${door})
  target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
endfunction()

# vurna_tests(<program> <libraries>...)
#
# Makes the *_test.cpp files of the current folder one test program.
function(vurna_tests program)
  file(GLOB sources CONFIGURE_DEPENDS *_test.cpp)
  add_executable(${program} ${sources})
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${program} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST)
endfunction()
