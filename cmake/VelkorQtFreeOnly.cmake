# The build with VELKOR_QT_FREE_ONLY: the layers that use the standard library only, and their
# test binaries (tests/CMakeLists.txt stops after them). A new Qt-free layer goes here too.
set(VELKOR_RUNTIME_DIR ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${VELKOR_RUNTIME_DIR})

add_subdirectory(src/core)
add_subdirectory(src/display)
add_subdirectory(src/settings)
add_subdirectory(src/connection)
add_subdirectory(src/session)
add_subdirectory(tools/stand_ins)
if(VELKOR_BUILD_TESTS)
    enable_testing()
    add_subdirectory(tests)
endif()
