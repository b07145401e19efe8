// The real test of whether this process may make files in a folder: it makes one there and
// removes it again. Permission bits, access lists, a read-only mount and the user's rights all
// count, as they do for the settings writes that follow (root, for one, passes anywhere writable).
#pragma once

#include <filesystem>

namespace velkor {

bool FolderAcceptsNewFiles(const std::filesystem::path& folder);

} // namespace velkor
