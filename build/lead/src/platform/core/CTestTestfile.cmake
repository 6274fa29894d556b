# CMake generated Testfile for 
# Source directory: /work/main/src/platform/core
# Build directory: /work/main/build/lead/src/platform/core
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
