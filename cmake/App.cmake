# The launcher, once per edition: zimzam (plain) and zimzam-store (store). It links every module it
# needs; modules list their own dependencies.
set(ZZ_EXPANSION_FILE ${CMAKE_BINARY_DIR}/expansion/main.1006001.net.fernhollow.marrowguild.zimzam.obb)

if(EXISTS ${CMAKE_SOURCE_DIR}/src/main.cpp)
  add_executable(zimzam ${CMAKE_SOURCE_DIR}/src/main.cpp)
  target_link_libraries(zimzam PRIVATE launcher)
  add_dependencies(zimzam assets)
  add_executable(zimzam-store ${CMAKE_SOURCE_DIR}/src/main.cpp)
  target_compile_definitions(zimzam-store PRIVATE ZZ_STORE_EDITION=1)
  target_link_libraries(zimzam-store PRIVATE launcher)
  add_dependencies(zimzam-store assets expansion_file)
  install(TARGETS zimzam zimzam-store RUNTIME DESTINATION bin)
  install(DIRECTORY ${ZZ_ASSETS_DIR}/ DESTINATION share/zimzam)

  # The store edition's expansion file with the generated videos; it goes into the data directory.
  add_custom_command(OUTPUT ${ZZ_EXPANSION_FILE}
    COMMAND expansiongen ${CMAKE_SOURCE_DIR}/assets/config/ConfigXML.xml ${ZZ_ASSETS_DIR} ${ZZ_EXPANSION_FILE}
    DEPENDS expansiongen ${CMAKE_SOURCE_DIR}/assets/config/ConfigXML.xml ${ZZ_VIDEO_OUTPUTS} assets_videos
    COMMENT "Writing the expansion file with the videos"
    VERBATIM)
  add_custom_target(expansion_file DEPENDS ${ZZ_EXPANSION_FILE})
endif()

if(ZZ_BUILD_TESTS AND TARGET zimzam)
  # Each edition end to end: headless frames to a PNG, a real window when a display is there (once per
  # way of presenting frames: the window's own framebuffer, and a texture through SDL's renderer), and
  # a clear error when a window is asked for with no display. The store edition gets the expansion
  # file in its data directory, so it starts to the title too.
  foreach(edition zimzam zimzam-store)
    add_test(NAME ${edition}_headless_screenshot
      COMMAND ${CMAKE_SOURCE_DIR}/cmake/smoke-test.sh $<TARGET_FILE:${edition}>
        ${CMAKE_BINARY_DIR}/smoke/${edition}-headless.png headless ${ZZ_EXPANSION_FILE})
    foreach(path surface texture)
      add_test(NAME ${edition}_window_screenshot_${path}
        COMMAND ${CMAKE_SOURCE_DIR}/cmake/smoke-test.sh $<TARGET_FILE:${edition}>
          ${CMAKE_BINARY_DIR}/smoke/${edition}-window-${path}.png window ${ZZ_EXPANSION_FILE})
      set_tests_properties(${edition}_window_screenshot_${path} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${ZZ_TEST_TIMEOUT}
        RESOURCE_LOCK x_display ENVIRONMENT "ZIMZAM_PRESENT=${path}")
    endforeach()
    add_test(NAME ${edition}_no_display_is_an_error
      COMMAND ${CMAKE_SOURCE_DIR}/cmake/smoke-test.sh $<TARGET_FILE:${edition}>
        ${CMAKE_BINARY_DIR}/smoke/${edition}-none.png nodisplay)
    set_tests_properties(${edition}_headless_screenshot ${edition}_no_display_is_an_error PROPERTIES TIMEOUT ${ZZ_TEST_TIMEOUT})
  endforeach()
endif()
if(ZZ_BUILD_TESTS)
  # The script that starts Xvfb for the window tests, with stand-ins for Xvfb.
  add_test(NAME scripts_xvfb COMMAND ${CMAKE_SOURCE_DIR}/cmake/xvfb-test.sh ${CMAKE_SOURCE_DIR})
  set_tests_properties(scripts_xvfb PROPERTIES TIMEOUT ${ZZ_TEST_TIMEOUT})
endif()
if(ZZ_BUILD_TESTS AND TARGET zimzam)
  # The installed app, as a family's desktop would have it.
  add_test(NAME install_and_start
    COMMAND ${CMAKE_SOURCE_DIR}/cmake/install-test.sh ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/install-test)
  set_tests_properties(install_and_start PROPERTIES TIMEOUT ${ZZ_TEST_TIMEOUT})
endif()
