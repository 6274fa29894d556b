# CMake generated Testfile for 
# Source directory: /work/main/src/platform/time
# Build directory: /work/main/build/lead/src/platform/time
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[platform_time]=] "/work/main/build/lead/bin/test_platform_time" "--gtest_brief=1")
set_tests_properties([=[platform_time]=] PROPERTIES  ENVIRONMENT "ZZ_ASSETS_DIR=/work/main/build/lead/assets" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/main/cmake/Modules.cmake;35;add_test;/work/main/src/platform/time/CMakeLists.txt;1;zz_module;/work/main/src/platform/time/CMakeLists.txt;0;")
