# Helpers shared by every unit of the build.

set(VC_SOURCE_ROOT ${CMAKE_SOURCE_DIR}/src)

# Adds every folder below `root` that has a CMakeLists.txt, shallowest first.
function(vc_add_all_subdirectories root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(dir ${list_file} DIRECTORY)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    add_subdirectory(${dir} ${CMAKE_BINARY_DIR}/${rel})
  endforeach()
endfunction()

# vc_library(<name> [DEPS <targets>...])
# A static library of every .cpp in the calling folder (not its subfolders).
function(vc_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${VC_SOURCE_ROOT})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# vc_test(<name> SOURCES <files>... [LIBS <targets>...] [ONE_PROCESS])
# A GoogleTest executable; its tests run headless (offscreen Qt), each in a
# process of its own, or with ONE_PROCESS all in one (for tests that share
# something costly to start, such as a web engine).
function(vc_test name)
  cmake_parse_arguments(ARG "ONE_PROCESS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${VC_SOURCE_ROOT} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock vc_test_support)
  # The test's own source folder, for the data files it keeps beside it.
  target_compile_definitions(${name} PRIVATE VC_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/")
  if(ARG_ONE_PROCESS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    gtest_discover_tests(${name}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

include(GoogleTest)
