# Precompiled headers for the test binaries of the Qt layers (platform, ui, end to end):
# GoogleTest, gmock, the standard library and the Qt headers their tests include most, which
# make up most of what those files compile. Outside headers only, never the project's own, so
# that a change to a project header rebuilds what includes it and nothing more. The first of
# these binaries compiles the header and the others reuse it: they have the same compiler
# options and macros. (Measured with GCC 12: a window test file compiles in a quarter to a half
# less time; a Qt-free test file gained nothing that paid for the header, and tools_tests and
# accessibility_tests, a few files with other macros, would need one of their own.)
# VELKOR_TEST_PCH=OFF compiles every test file from its headers. Off by default in the
# cross-build for Windows, whose compile times have not been measured with it.
if(CMAKE_CROSSCOMPILING)
    set(velkor_test_pch_default OFF)
else()
    set(velkor_test_pch_default ON)
endif()
option(VELKOR_TEST_PCH "Precompile the outside headers of the Qt test binaries"
       ${velkor_test_pch_default})

set(velkor_test_pch_headers
    <algorithm> <chrono> <cstdlib> <filesystem> <fstream> <functional> <map> <memory>
    <optional> <string> <string_view> <utility> <vector>
    <gmock/gmock.h> <gtest/gtest.h>
    <QApplication> <QByteArray> <QCheckBox> <QComboBox> <QCoreApplication> <QElapsedTimer>
    <QFile> <QGroupBox> <QLabel> <QLineEdit> <QObject> <QProcess> <QPushButton> <QString>
    <QTcpServer> <QTcpSocket> <QTest> <QTextBrowser> <QTextCursor> <QTimer> <QWidget>)

# velkor_test_precompiled_headers(target)
function(velkor_test_precompiled_headers target)
    if(NOT VELKOR_TEST_PCH)
        return()
    endif()
    # ccache caches a compile that uses a precompiled header only when told that the header's
    # macros and time stamps may be trusted; without that it compiles every test file anew.
    get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
    if(launcher)
        list(GET launcher 0 program)
        get_filename_component(program_name "${program}" NAME)
        if(program_name STREQUAL "ccache")
            set(sloppiness pch_defines,time_macros)
            if(DEFINED ENV{CCACHE_SLOPPINESS})
                string(PREPEND sloppiness "$ENV{CCACHE_SLOPPINESS},")
            endif()
            set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
                "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=${sloppiness};${launcher}")
        endif()
    endif()
    # GCC 12 does not keep in a precompiled header the "#pragma GCC diagnostic ignored" of the
    # headers in it, and the warnings that it gives after inlining then fire inside the
    # standard library and Qt as if the test had written that code (std::string(33'000, 'y') +
    # "tail" in a test: -Warray-bounds and -Wstringop-overflow in char_traits.h). Those that
    # libstdc++, GoogleTest and Qt silence that way are off in these test binaries.
    set(silenced_in_headers -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
                            -Wno-maybe-uninitialized)
    target_compile_options(${target} PRIVATE
                           "$<$<CXX_COMPILER_ID:GNU>:${silenced_in_headers}>")
    get_property(owner GLOBAL PROPERTY velkor_test_pch_owner)
    if(owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
        target_precompile_headers(${target} PRIVATE ${velkor_test_pch_headers})
        set_property(GLOBAL PROPERTY velkor_test_pch_owner ${target})
    endif()
endfunction()
