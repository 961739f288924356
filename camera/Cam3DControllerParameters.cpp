/*
 * Keeps the navigation mode and the multipliers for each mode, with getters and setters that go
 * through ReadRow and WriteRow so that a mode without a row never indexes a table.
 */
#include <Orvanto/camera/Cam3DControllerParameters.h>

#include <algorithm>

namespace Orvanto {
namespace {

bool HasRow(const auto& table, Cam3DControllerParameters::NavigationMode mode)
{
    return mode >= 0 && mode < std::ssize(table);
}

void ReadRow(const auto& table, Cam3DControllerParameters::NavigationMode mode, double out[3])
{
    // Without a row, out keeps what the caller had in it, so a caller unsure of the mode should
    // fill it beforehand.
    if (HasRow(table, mode)) {
        std::ranges::copy(table[mode], out);
    }
}

void WriteRow(auto& table, Cam3DControllerParameters::NavigationMode mode, const double in[3])
{
    if (HasRow(table, mode)) {
        table[mode] = {in[0], in[1], in[2]};
    }
}

} // namespace

void Cam3DControllerParameters::SetNavigationMode(NavigationMode mode)
{
    // A mode outside this range is dropped without a word, and the one set before stays.
    if (mode >= NAVMODE_OBJECT && mode <= NAVMODE_PAN) {
        m_navigationMode = mode;
    }
}

void Cam3DControllerParameters::GetTranslationMultipliers(NavigationMode mode, double out[3]) const
{
    ReadRow(m_translationMultipliers, mode, out);
}

void Cam3DControllerParameters::SetTranslationMultipliers(NavigationMode mode, const double in[3])
{
    WriteRow(m_translationMultipliers, mode, in);
}

void Cam3DControllerParameters::GetRotationMultipliers(NavigationMode mode, double out[3]) const
{
    ReadRow(m_rotationMultipliers, mode, out);
}

void Cam3DControllerParameters::SetRotationMultipliers(NavigationMode mode, const double in[3])
{
    WriteRow(m_rotationMultipliers, mode, in);
}

} // namespace Orvanto
