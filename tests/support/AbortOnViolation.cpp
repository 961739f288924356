// For the programs that use the test host without GoogleTest.

#include "support/Violation.h"

#include <cstdio>
#include <cstdlib>

void Orvanto::Testing::ReportViolation(const std::string& what)
{
    std::fprintf(stderr, "Violation: %s\n", what.c_str());
    std::abort();
}
