#include "platform/folder_write_test.h"

#include <QFile>
#include <QString>
#include <QTemporaryFile>

namespace velkor {

bool FolderAcceptsNewFiles(const std::filesystem::path& folder) {
    const QString pattern = QFile::decodeName(folder.string().c_str()) +
                            QStringLiteral("/.velkor-client-write-test-XXXXXX");
    QTemporaryFile probe(pattern); // removed again when it goes out of scope
    return probe.open();
}

} // namespace velkor
