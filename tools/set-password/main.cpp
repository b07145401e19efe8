// velkor-set-password: reads one line from standard input and stores it as the chat password
// in the desktop's credential store, where velkor-client finds it. The password is never
// taken from the command line (other users could read it there) and never printed.
#include "core/text/windows1252.h"
#include "platform/desktop/system_adapters.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1) {
        std::cerr << "usage: velkor-set-password < file-holding-the-password\n"
                     "Reads the chat password from standard input (one line, UTF-8) and keeps\n"
                     "it in the desktop's credential store for velkor-client.\n";
        return argc == 2 && std::string(argv[1]) == "--help" ? 0 : 2;
    }
    std::string line;
    std::getline(std::cin, line);
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line.empty()) {
        std::cerr << "velkor-set-password: no password on standard input\n";
        return 2;
    }
    const auto store = velkor::MakeCredentialStore();
    if (!store->WritePassword(velkor::Utf8ToWindows1252(line))) {
        std::cerr << "velkor-set-password: the credential store did not take the password\n";
        return 1;
    }
    return 0;
}
