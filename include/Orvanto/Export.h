#pragma once

/// Marks what the shared library exports. Everything else stays hidden.
#if !defined(_WIN32)
#define ORVANTO_API __attribute__((visibility("default")))
#elif defined(ORVANTO_BUILDING)
#define ORVANTO_API __declspec(dllexport)
#else
#define ORVANTO_API __declspec(dllimport)
#endif
