# Shared settings for every target of the project.
function(game_target_defaults target)
  # Unity builds include sources into one file, so GCC takes types with internal linkage (fixtures in
  # anonymous namespaces, lambdas held in coroutine frames) for header types and warns falsely.
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  target_compile_features(${target} PUBLIC cxx_std_20)
endfunction()

# game_library(NAME name SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# The library's include root is the project root, so headers are included as "engine/GameObject.h".
function(game_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()  # a folder joins once it holds a source file
  endif()
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  game_target_defaults(${ARG_NAME})
endfunction()

# game_test(NAME name SOURCES ... LIBS ... [PROPERTIES ...]): one GoogleTest executable registered
# with CTest; PROPERTIES are set on each of its tests.
function(game_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest test_main)
  game_target_defaults(${ARG_NAME})
  if(ARG_PROPERTIES)
    gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${ARG_PROPERTIES})
  else()
    gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
