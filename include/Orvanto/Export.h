#pragma once

/// Marks what the shared library exports. Everything else stays hidden.
#if !defined(_WIN32)
#define ORVANTO_API __attribute__((visibility("default")))
#elif defined(ORVANTO_BUILDING)
#define ORVANTO_API __declspec(dllexport)
#elif defined(__MINGW32__)
// MinGW's linker imports by itself. With `dllimport` its compiler would look in the DLL for the classes' constexpr
// members, which it never puts there.
#define ORVANTO_API
#else
#define ORVANTO_API __declspec(dllimport)
#endif
