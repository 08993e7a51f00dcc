#pragma once

#include "Text.h"

// Restores the run's lead-byte set after a test that changes it.
class TLeadByteGuard {
public:
    TLeadByteGuard() : saved(LeadBytes()) {}
    ~TLeadByteGuard() { SetLeadBytes(saved); }
    TLeadByteGuard(const TLeadByteGuard&) = delete;
    TLeadByteGuard& operator=(const TLeadByteGuard&) = delete;

private:
    TLeadByteSet saved;
};
