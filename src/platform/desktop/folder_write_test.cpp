#include "platform/desktop/folder_write_test.h"

#include <QDir>
#include <QString>
#include <QTemporaryFile>

namespace velkor {

bool FolderAcceptsNewFiles(const std::filesystem::path& folder) {
    // Qt's own conversion of the folder's name: right on Windows too, where the narrow form
    // of a name outside the ANSI code page loses characters.
    const QString pattern =
        QDir(folder).filePath(QStringLiteral(".velkor-client-write-test-XXXXXX"));
    QTemporaryFile probe(pattern); // removed again when it goes out of scope
    return probe.open();
}

} // namespace velkor
