# The Windows build's own parts: the window starts without a console, and the page file and
# the warning sound sit beside the executables as on Linux. scripts/package-windows.sh makes
# the portable zip and the installer from this folder. velkor-screenshot drives the real
# window in the test under Wine (tests/windows/window_under_wine.sh).
set_target_properties(velkor-client PROPERTIES WIN32_EXECUTABLE ON)
add_subdirectory(tools/screenshot)
foreach(name VelkorClient.html warning.wav)
    configure_file(${PROJECT_SOURCE_DIR}/resources/${name} ${VELKOR_RUNTIME_DIR}/${name} COPYONLY)
endforeach()

# velkor_windows_resources(target description): the program's icon
# (resources/windows/velkor-client.ico, scripts/make-windows-icon.sh) and a version resource
# with the project's version and the given description, compiled with windres into the target.
enable_language(RC)
function(velkor_windows_resources target description)
    set(VELKOR_RC_TARGET ${target})
    set(VELKOR_RC_DESCRIPTION "${description}")
    set(VELKOR_RC_ICON ${PROJECT_SOURCE_DIR}/resources/windows/velkor-client.ico)
    # Four numbers, the missing ones 0: 1.6 is 1,6,0,0.
    set(numbers ${PROJECT_VERSION_MAJOR})
    foreach(part MINOR PATCH TWEAK)
        if("${PROJECT_VERSION_${part}}" STREQUAL "")
            string(APPEND numbers ",0")
        else()
            string(APPEND numbers ",${PROJECT_VERSION_${part}}")
        endif()
    endforeach()
    set(VELKOR_RC_VERSION_NUMBERS ${numbers})
    set(rc ${CMAKE_BINARY_DIR}/windows-resources/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/resources/windows/velkor-client.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
    # windres does not see that the icon changed: the resource is compiled again when it does.
    set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES
        OBJECT_DEPENDS ${VELKOR_RC_ICON})
endfunction()
velkor_windows_resources(velkor-client "Velkor Chat Client")
velkor_windows_resources(velkor-set-password
    "Velkor Chat Client: stores the chat password in the Credential Manager")
