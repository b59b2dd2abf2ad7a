option(KW_WERROR "Turn warnings into errors (the presets turn it on)" OFF)

# Shared build settings for every target of our own code.
function(kw_settings target)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  # -Wshadow: a parameter or local that hides a member or an outer name reads as the other one.
  # -Wmissing-declarations: a function no header declares is file-local and belongs in an unnamed namespace.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wmissing-declarations -ffp-contract=off)
  if(KW_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(KW_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(KW_FUZZ)
    # Coverage for libFuzzer on every library the targets link; the targets add the fuzzer's main.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                             -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# The include root of one target: a folder under the build tree holding a single link, PREFIX -> SOURCE_DIR,
# so "PREFIX/File.h" resolves for the target and what links it, and nothing beside it does. A header of a
# layer above is then missing from the include path, and an upward include fails to compile.
function(kw_include_root target prefix source_dir)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${prefix} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(EXISTS ${source_dir})
    file(CREATE_LINK ${source_dir} ${root}/${prefix} SYMBOLIC)
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# A layer library: every .cpp below DIR; linked only to the layers given (those below it).
function(kw_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    kw_settings(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
  kw_include_root(${name} ${dir} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
endfunction()

# A test program of one folder under tests/: every *Test.cpp there, one ctest case per test.
function(kw_test_folder name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  # Every test program may use the fixtures; anything else it includes it must link itself.
  target_link_libraries(${name} PRIVATE ${ARGN} platform_testing GTest::gtest GTest::gmock GTest::gtest_main)
  kw_settings(${name})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "KW_CONTENT_ROOT=${PROJECT_SOURCE_DIR}/content/Resources")
endfunction()
