# Precompiled headers for the test binaries: GoogleTest, gmock and the standard library, and
# for the binaries that use Qt, the Qt headers their tests include most. Outside headers only,
# never the project's own, so that a change to a project header rebuilds what includes it and
# nothing more. Each kind of test binary (with Qt or without) compiles its header once, in the
# first binary of that kind, and the others reuse it: they have the same compiler options, and
# no macro is defined differently among them (a binary may lack one, as tools_tests lacks
# QT_DBUS_LIB; GCC and clang accept that, clang refuses a macro with another value).
# VELKOR_TEST_PCH=OFF compiles every test file from its headers. Off by default in the
# cross-build for Windows, whose compile times have not been measured with it.
if(CMAKE_CROSSCOMPILING)
    set(velkor_test_pch_default OFF)
else()
    set(velkor_test_pch_default ON)
endif()
option(VELKOR_TEST_PCH "Precompile the outside headers of the test binaries"
       ${velkor_test_pch_default})

set(velkor_test_pch_plain
    <algorithm> <chrono> <cstdlib> <filesystem> <fstream> <functional> <map> <memory>
    <optional> <string> <string_view> <utility> <vector>
    <gmock/gmock.h> <gtest/gtest.h>)
set(velkor_test_pch_qt
    ${velkor_test_pch_plain}
    <QApplication> <QByteArray> <QCheckBox> <QComboBox> <QCoreApplication> <QElapsedTimer>
    <QFile> <QGroupBox> <QLabel> <QLineEdit> <QObject> <QProcess> <QPushButton> <QString>
    <QTcpServer> <QTcpSocket> <QTest> <QTextBrowser> <QTextCursor> <QTimer> <QWidget>)

# velkor_test_precompiled_headers(target plain|qt)
function(velkor_test_precompiled_headers target kind)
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
    # libstdc++, GoogleTest and Qt silence that way are off in the test binaries.
    target_compile_options(${target} PRIVATE
        $<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread;-Wno-maybe-uninitialized>)
    get_property(owner GLOBAL PROPERTY velkor_test_pch_owner_${kind})
    if(owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
        target_precompile_headers(${target} PRIVATE ${velkor_test_pch_${kind}})
        set_property(GLOBAL PROPERTY velkor_test_pch_owner_${kind} ${target})
    endif()
endfunction()
