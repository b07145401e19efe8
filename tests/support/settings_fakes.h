// The credential store whose answers a test sets is the shared stand-in; the message box that
// settings tests record with is support/fakes.h's RecordingMessageBox.
#pragma once

#include "ports/recording_ports.h"

namespace velkor::test {

using ports::MemoryCredentialStore;

} // namespace velkor::test
