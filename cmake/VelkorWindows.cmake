# The Windows build's own parts: the window starts without a console, and the page file and
# the warning sound sit beside the executables as on Linux. scripts/package-windows.sh makes
# the portable zip and the installer from this folder. velkor-screenshot drives the real
# window in the test under Wine (tests/windows/window_under_wine.sh).
set_target_properties(velkor-client PROPERTIES WIN32_EXECUTABLE ON)
add_subdirectory(tools/screenshot)
foreach(name VelkorClient.html warning.wav)
    configure_file(${PROJECT_SOURCE_DIR}/resources/${name} ${VELKOR_RUNTIME_DIR}/${name} COPYONLY)
endforeach()
