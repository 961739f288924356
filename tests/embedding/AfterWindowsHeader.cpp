// The public headers compile after the system's, with all its macros in force.

#include <windows.h>

// MinGW's standard headers don't survive these two, so they come first. Its own <windows.h> leaves the two out.
#include <bits/stdc++.h>
#define min(a, b) (((a) < (b)) ? (a) : (b))
#define max(a, b) (((a) > (b)) ? (a) : (b))

#include <Orvanto/Orvanto.h>
