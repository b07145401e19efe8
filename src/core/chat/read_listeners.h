// Several listeners of the shown reads behind the one the read handler tells.
#pragma once

#include "core/interfaces/read_listener.h"

#include <string>
#include <vector>

namespace velkor {

class ReadListeners final : public ReadListener {
public:
    void Add(ReadListener& listener) { listeners_.push_back(&listener); }
    void ReadShown(const std::string& read) override {
        for (ReadListener* listener : listeners_) {
            listener->ReadShown(read);
        }
    }

private:
    std::vector<ReadListener*> listeners_;
};

} // namespace velkor
