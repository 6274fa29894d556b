# CMake generated Testfile for 
# Source directory: /work/main/assets
# Build directory: /work/main/build/lead/assets
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
