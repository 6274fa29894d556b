# The launcher. It links every module it needs; modules list their own dependencies.
if(EXISTS ${CMAKE_SOURCE_DIR}/src/main.cpp)
  add_executable(zimzam ${CMAKE_SOURCE_DIR}/src/main.cpp)
  target_link_libraries(zimzam PRIVATE launcher)
  add_dependencies(zimzam assets)
  install(TARGETS zimzam RUNTIME DESTINATION bin)
  install(DIRECTORY ${ZZ_ASSETS_DIR}/ DESTINATION share/zimzam)
endif()

if(ZZ_BUILD_TESTS AND TARGET zimzam)
  # The launcher end to end: headless frames to a PNG, and a real window when a display is there.
  add_test(NAME app_headless_screenshot
    COMMAND ${CMAKE_SOURCE_DIR}/cmake/smoke-test.sh $<TARGET_FILE:zimzam> ${CMAKE_BINARY_DIR}/smoke/headless.png headless)
  add_test(NAME app_window_screenshot
    COMMAND ${CMAKE_SOURCE_DIR}/cmake/smoke-test.sh $<TARGET_FILE:zimzam> ${CMAKE_BINARY_DIR}/smoke/window.png window)
  add_test(NAME app_no_display_is_an_error
    COMMAND ${CMAKE_SOURCE_DIR}/cmake/smoke-test.sh $<TARGET_FILE:zimzam> ${CMAKE_BINARY_DIR}/smoke/none.png nodisplay)
  set_tests_properties(app_window_screenshot PROPERTIES SKIP_RETURN_CODE 77)
  set_tests_properties(app_headless_screenshot app_window_screenshot app_no_display_is_an_error PROPERTIES TIMEOUT 120)
endif()
