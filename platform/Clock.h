#pragma once

namespace Orvanto::Platform {

/// Seconds on the host's clock, or else on the steady clock. Always above 0.
double Now();

} // namespace Orvanto::Platform
