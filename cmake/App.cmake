# The launcher. It links every module it needs; modules list their own dependencies.
if(EXISTS ${CMAKE_SOURCE_DIR}/src/main.cpp)
  add_executable(zimzam ${CMAKE_SOURCE_DIR}/src/main.cpp)
  target_link_libraries(zimzam PRIVATE launcher)
  add_dependencies(zimzam assets)
  install(TARGETS zimzam RUNTIME DESTINATION bin)
  install(DIRECTORY ${ZZ_ASSETS_DIR}/ DESTINATION share/zimzam)
endif()
