# One module per source folder: zz_module(NAME DEPS ... [LIBS ...] [PRIVATE_LIBS ...]) inside
# src/<path>/CMakeLists.txt builds a static library from the folder's .cpp files and, when
# tests/<path> has .cpp files, a test executable test_<NAME> registered with CTest. LIBS reach
# whoever uses the module, headers and all; PRIVATE_LIBS only its own sources and its tests (their
# headers stay off the include path of the modules above). zz_tool does the same for a build-time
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
  cmake_parse_arguments(M "" "" "DEPS;LIBS;PRIVATE_LIBS;TEST_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(srcs)
    if(ZZ_SHARED_MODULES)
      add_library(${name} SHARED ${srcs} ${hdrs})
      install(TARGETS ${name} LIBRARY DESTINATION lib/zimzam)
    else()
      add_library(${name} STATIC ${srcs} ${hdrs})
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS} ${M_LIBS} PRIVATE ${M_PRIVATE_LIBS})
  else()
    if(M_PRIVATE_LIBS)
      message(FATAL_ERROR "${name} has no sources of its own to link PRIVATE_LIBS into")
    endif()
    add_library(${name} INTERFACE ${hdrs})
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS} ${M_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY ZZ_MODULES ${name})
  if(ZZ_BUILD_TESTS)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    zz_tests(${name} ${rel} LINK ${name} ${M_TEST_DEPS} ${M_PRIVATE_LIBS} WAIT_FOR assets)
  endif()
endfunction()

# The layers above the platform draw, write and play through its types only: a module under one of
# the folders `roots` (relative to src) fails the build when any of the `libs` targets' include
# directories reaches its compile line, directly or through a module it uses.
function(zz_keep_off_include_path)
  cmake_parse_arguments(K "" "" "ROOTS;LIBS" ${ARGN})
  set(dir ${CMAKE_BINARY_DIR}/include-check)
  set(forbidden)
  foreach(lib ${K_LIBS})
    list(APPEND forbidden "$<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>")
  endforeach()
  file(GENERATE OUTPUT ${dir}/forbidden.txt CONTENT "$<JOIN:${forbidden},;>")
  get_property(modules GLOBAL PROPERTY ZZ_MODULES)
  set(lists)
  foreach(m ${modules})
    get_target_property(src ${m} SOURCE_DIR)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${src})
    foreach(root ${K_ROOTS})
      if(rel STREQUAL root OR rel MATCHES "^${root}/")
        get_target_property(type ${m} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY")
          set(prop INTERFACE_INCLUDE_DIRECTORIES)
        else()
          set(prop INCLUDE_DIRECTORIES)
        endif()
        file(GENERATE OUTPUT ${dir}/${m}.txt CONTENT "$<TARGET_PROPERTY:${m},${prop}>")
        list(APPEND lists ${dir}/${m}.txt)
        break()
      endif()
    endforeach()
  endforeach()
  add_custom_command(OUTPUT ${dir}/checked.stamp
    COMMAND ${CMAKE_COMMAND} -DFORBIDDEN=${dir}/forbidden.txt "-DLISTS=${lists}"
            "-DSYSTEM=${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES}"
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludeDirs.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${dir}/checked.stamp
    DEPENDS ${dir}/forbidden.txt ${lists} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludeDirs.cmake
    COMMENT "Checking that the layers above the platform see none of its drawing, text and window libraries"
    VERBATIM)
  add_custom_target(include_dir_check ALL DEPENDS ${dir}/checked.stamp)
endfunction()

# The layers above the platform include its headers only from its public folders: every .h and .cpp
# under ROOTS (folders or files relative to src) is read at build time, and a platform header from any
# other folder fails the build unless ALLOWED names that file and folder ("path/File.cpp=folder").
function(zz_check_platform_includes)
  cmake_parse_arguments(K "" "" "ROOTS;PUBLIC;ALLOWED" ${ARGN})
  set(files)
  foreach(root ${K_ROOTS})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${root})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${root}/*.h ${CMAKE_SOURCE_DIR}/src/${root}/*.cpp)
      list(APPEND files ${found})
    else()
      list(APPEND files ${CMAKE_SOURCE_DIR}/src/${root})
    endif()
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/include-check/platform-includes.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src "-DROOTS=${K_ROOTS}" "-DPUBLIC=${K_PUBLIC}"
            "-DALLOWED=${K_ALLOWED}" -P ${CMAKE_SOURCE_DIR}/cmake/CheckPlatformIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/CheckPlatformIncludes.cmake
    COMMENT "Checking that the layers above the platform include only its public headers"
    VERBATIM)
  add_custom_target(platform_include_check ALL DEPENDS ${stamp})
endfunction()

# Every test's time limit. It only stops a hang: on a loaded machine with one core the longest test
# executable runs for minutes, and a limit it can reach makes a slow machine fail a sound build.
set(ZZ_TEST_TIMEOUT 1500)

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
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "ZZ_ASSETS_DIR=${ZZ_ASSETS_DIR}" TIMEOUT ${ZZ_TEST_TIMEOUT})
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
