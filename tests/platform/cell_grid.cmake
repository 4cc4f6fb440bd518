tessarin_qtest(NAME cell_grid_test SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/cell_grid_test.cpp LINKS tessarin_platform)
