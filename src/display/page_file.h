// The page file as the view shows it: its text as read, the body of an HTML document, and the
// small page of our own that stands in for a page file that is missing or cannot be read.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velkor {

// The text between the body's start tag and its end tag (any letter case); the whole text when
// it has no body start tag.
std::string BodyOfPageFile(std::string_view documentText);

// The page file's placeholder for the settings file in use.
inline constexpr std::string_view kSettingsFilePlaceholder = "%SETTINGS_FILE%";

// The document with each placeholder replaced by the settings file's path (UTF-8, as the system
// names it), written so that any page shows it as it is: markup characters and every
// non-ASCII character as character references.
std::string FillPageFile(std::string_view document, std::string_view settingsFileUtf8);

// The file's bytes; MissingPageFileDocument for a file that is missing, is no plain file or
// cannot be read to its end. Every view reads the page file here.
std::string ReadPageFile(const std::filesystem::path& pageFile);

// A whole HTML document naming the file that could not be loaded, every character of its name
// shown as it is.
std::string MissingPageFileDocument(const std::filesystem::path& pageFile);

} // namespace velkor
