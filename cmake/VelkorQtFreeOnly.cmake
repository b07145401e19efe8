# The build with VELKOR_QT_FREE_ONLY: the layers that use the standard library only, and their
# test binaries (tests/CMakeLists.txt stops after them). A new Qt-free layer goes here too.
add_subdirectory(src/core)
add_subdirectory(src/display)
add_subdirectory(src/settings)
add_subdirectory(src/connection)
if(VELKOR_BUILD_TESTS)
    enable_testing()
    add_subdirectory(tests)
endif()
