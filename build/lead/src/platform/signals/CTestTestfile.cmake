# CMake generated Testfile for 
# Source directory: /work/main/src/platform/signals
# Build directory: /work/main/build/lead/src/platform/signals
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[platform_signals]=] "/work/main/build/lead/bin/test_platform_signals" "--gtest_brief=1")
set_tests_properties([=[platform_signals]=] PROPERTIES  ENVIRONMENT "ZZ_ASSETS_DIR=/work/main/build/lead/assets" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/main/cmake/Modules.cmake;35;add_test;/work/main/src/platform/signals/CMakeLists.txt;1;zz_module;/work/main/src/platform/signals/CMakeLists.txt;0;")
