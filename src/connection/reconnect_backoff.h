// How long the client waits before each attempt to get back on after a lost link: 5 s before
// the first, then 10, 20, 40 and 60 s, and 60 s before every attempt after that.
#pragma once

namespace velkor {

// attempt counts from 0, the first attempt after the loss; a negative count is the first.
int ReconnectDelaySeconds(int attempt);

} // namespace velkor
