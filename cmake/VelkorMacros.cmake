# One static library per layer folder; its sources are the .cpp files of the folder and of its
# group folders below it, so adding a unit means adding its files, not editing a list.
# Warnings as errors only where asked for (the test script and CI): a compiler's false positive
# must not stop a user's own build.
option(VELKOR_WERROR "Treat compiler warnings as errors" OFF)

# The C++ compiler's only: a Windows program also has a resource file, which windres compiles.
function(velkor_warnings target)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic>)
    if(VELKOR_WERROR)
        target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Werror>)
    endif()
endfunction()

function(velkor_add_layer target)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    velkor_warnings(${target})
endfunction()
