// The page file as the view shows it: the body of an HTML document, and the small page of our
// own that stands in for a page file that is missing or cannot be read.
#pragma once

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

// A whole HTML document naming the file that could not be loaded (Windows-1252 bytes).
std::string MissingPageFileDocument(std::string_view pageFile);

} // namespace velkor
