#pragma once

#include <string>

namespace Orvanto {

/// For a widget that gives its tooltip by reference, and has none.
inline const std::wstring& NoText()
{
    static const std::wstring empty;
    return empty;
}

} // namespace Orvanto
