#pragma once

#include <stdexcept>

// A failure that stops the engine from loading (a missing or empty dictionary); what() is the whole
// message for a person, naming the Debian package to install.
class EEngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
