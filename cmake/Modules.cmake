# One module per source folder: zz_module(NAME DEPS ... [LIBS ...]) inside src/<path>/CMakeLists.txt
# builds a static library from the folder's .cpp files and, when tests/<path> has .cpp files,
# a test executable test_<NAME> registered with CTest. zz_tool does the same for a build-time
# generator under tools/.

function(zz_add_module_dirs root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(f ${lists})
    get_filename_component(d ${f} DIRECTORY)
    add_subdirectory(${d})
  endforeach()
endfunction()

function(zz_module name)
  cmake_parse_arguments(M "" "" "DEPS;LIBS;TEST_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(srcs)
    add_library(${name} STATIC ${srcs} ${hdrs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS} ${M_LIBS})
  else()
    add_library(${name} INTERFACE ${hdrs})
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS} ${M_LIBS})
  endif()
  if(ZZ_BUILD_TESTS)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    zz_tests(${name} ${rel} LINK ${name} ${M_TEST_DEPS} WAIT_FOR assets)
  endif()
endfunction()

# The test executable test_<name> from tests/<rel>/*.cpp, registered with CTest as <name>.
function(zz_tests name rel)
  cmake_parse_arguments(T "" "" "LINK;WAIT_FOR" ${ARGN})
  file(GLOB tsrcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${rel}/*.cpp)
  if(NOT tsrcs)
    return()
  endif()
  add_executable(test_${name} ${tsrcs})
  target_link_libraries(test_${name} PRIVATE ${T_LINK} zz_test_support GTest::gtest GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE ZZ_ASSETS_DIR="${ZZ_ASSETS_DIR}" ZZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND test_${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "ZZ_ASSETS_DIR=${ZZ_ASSETS_DIR}" TIMEOUT 300)
  if(T_WAIT_FOR)
    add_dependencies(test_${name} ${T_WAIT_FOR})
  endif()
endfunction()

# A build-time generator in tools/<name>/: its code (all but main.cpp) is the library tools_<name>,
# so tests/tools/<name> can reach it; main.cpp is the command line over it. WAIT_FOR names what the
# tests read back (the generator's own output).
function(zz_tool name)
  cmake_parse_arguments(M "" "" "LIBS;WAIT_FOR" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(tools_${name} STATIC ${srcs} ${hdrs})
  target_include_directories(tools_${name} PUBLIC ${CMAKE_SOURCE_DIR}/tools)
  target_link_libraries(tools_${name} PUBLIC ${M_LIBS})
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_link_libraries(${name} PRIVATE tools_${name})
  if(ZZ_BUILD_TESTS)
    zz_tests(tools_${name} tools/${name} LINK tools_${name} WAIT_FOR ${M_WAIT_FOR})
  endif()
endfunction()

# An asset step that the app and the tests wait for.
function(zz_asset_target name)
  set_property(GLOBAL APPEND PROPERTY ZZ_ASSET_TARGETS ${name})
endfunction()
