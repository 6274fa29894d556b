# CMake generated Testfile for 
# Source directory: /work/main/src/platform/graphics
# Build directory: /work/main/build/lead/src/platform/graphics
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
