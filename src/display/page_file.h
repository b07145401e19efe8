// The page file as the view shows it: the body of an HTML document, and the small page of our
// own that stands in for a page file that is missing or cannot be read.
#pragma once

#include <string>
#include <string_view>

namespace velkor {

// The text between the body's start tag and its end tag (any letter case); the whole text when
// it has no body start tag.
std::string BodyOfPageFile(std::string_view documentText);

// A whole HTML document naming the file that could not be loaded (Windows-1252 bytes).
std::string MissingPageFileDocument(std::string_view pageFile);

} // namespace velkor
