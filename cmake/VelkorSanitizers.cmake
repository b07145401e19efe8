# The sanitizer build (scripts/build-sanitized.sh, run by scripts/test-sanitized.sh) and the
# fuzz targets (scripts/fuzz.sh): every target of the project, tests and tools included, is
# built with the same instrumentation.
if(VELKOR_SANITIZE OR VELKOR_BUILD_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(VELKOR_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VELKOR_BUILD_FUZZ needs clang (libFuzzer): CXX=clang++")
    endif()
    # Coverage for libFuzzer in every library; only the fuzz targets link its main().
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
