#pragma once

#include <utility>

namespace Orvanto {

/// Sets a flag for as long as it lives, to tell a call that comes back from the host what is under way. Scopes may
/// nest, and the host may throw.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag(flag), before(std::exchange(flag, true)) {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { flag = before; }

private:
    bool& flag;
    bool before;
};

} // namespace Orvanto
