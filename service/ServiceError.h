#pragma once

#include <stdexcept>

// A failure that stops the service from starting (a missing dictionary, an address in use, a wrong
// command line); what() is the whole message for standard error.
class EServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A wrong command line: exit status 2 instead of 1.
class EUsageError : public EServiceError {
public:
    using EServiceError::EServiceError;
};
