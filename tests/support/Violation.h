#pragma once

#include <string>

namespace Orvanto::Testing {

/// The test host saw the library break a promise. The program that links the host defines what follows: a test fails,
/// a fuzzer or a benchmark aborts.
void ReportViolation(const std::string& what);

} // namespace Orvanto::Testing
