// The same program compiled as C++.
#include "tutorial_style.c"
