// The failure that every view gives for reads and writes of the page while it holds no
// document: before the first load of the page file has ended.
#pragma once

#include "display/page_view.h"

namespace velkor {

inline ViewFailure NoDocumentFailure() {
    return ViewFailure{
        true, Failure{91, Windows1252Text("The page has no document yet: it is still loading")}};
}

} // namespace velkor
