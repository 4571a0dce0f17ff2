// winx: the Windows API declares this part in a header of its own; winx keeps it in
// windows.h, which this header includes, so a program that includes it alone compiles.
#pragma once

#include <windows.h>
