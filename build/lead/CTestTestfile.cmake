# CMake generated Testfile for 
# Source directory: /work/main
# Build directory: /work/main/build/lead
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("src/hive/core")
subdirs("src/hive/updating")
subdirs("src/platform/core")
subdirs("src/platform/events")
subdirs("src/platform/geom")
subdirs("src/platform/graphics")
subdirs("src/platform/signals")
subdirs("src/platform/time")
subdirs("src/platform/tween")
subdirs("assets")
subdirs("tests/support")
