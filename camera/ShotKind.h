#pragma once

#include <Orvanto/camera/Shot.h>

namespace Orvanto {

/// Whether there is a shot, and it is a `Kind`.
template <typename Kind>
bool IsShotOf(const Shot* shot)
{
    return dynamic_cast<const Kind*>(shot) != nullptr;
}

} // namespace Orvanto
