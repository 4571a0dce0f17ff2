// Formatting as Windows does it (format.cpp).
#pragma once

#include "internal.h"

#include <cstdarg>
#include <string>

namespace winx {

enum class FormatDialect {
    WindowsUser,   // user32's wsprintf: no floating point, no '*', '+' or ' '
    CRuntime,      // the Microsoft C runtime's printf
};
// The text a format and its arguments make; the arguments are read from a copy of `arguments`.
template <typename Char>
std::basic_string<Char> FormatText(const Char* format, va_list arguments, FormatDialect dialect);

}   // namespace winx
