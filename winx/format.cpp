// Formatting as Windows does it, for narrow and wide output: user32's wsprintf
// subset, and the Microsoft C runtime's printf (the wide forms of tchar.h). Both
// read %s and %c in the output's own width and %S, %C in the other; sizes are
// Windows' (l is 32 bits, I64 and ll 64, I, z, t and j a pointer's).
#include "internal.h"
#include "format.h"

#include <cstdio>
#include <cstring>

namespace winx {

namespace {

struct Spec {
    bool left = false, plus = false, space = false, alternate = false, zero = false;
    int width = 0;
    int precision = -1;   // -1: none given
    enum Size { NONE, SHORT, CHAR, LONG, WIDE, LONG_LONG, POINTER, LONG_DOUBLE } size = NONE;
    char type = 0;
};

// Characters of text in the output's form.
template <typename Char>
void AppendNarrow(std::basic_string<Char>& out, const char* text, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        if constexpr (sizeof(Char) == 1)
            out.push_back(text[i]);
        else
            out.push_back(Char(Windows1252ToUnicode((unsigned char)text[i])));
    }
}

template <typename Char>
void AppendWide(std::basic_string<Char>& out, const WCHAR* text, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        if constexpr (sizeof(Char) == 1)
            out.push_back(char(Windows1252Of(unsigned(text[i]))));
        else
            out.push_back(Char(text[i]));
    }
}

template <typename Char>
void Pad(std::basic_string<Char>& out, size_t count, Char fill) {
    out.append(count, fill);
}

// A field: its text padded to the width, on the left unless '-' asked for the right.
template <typename Char>
void AppendField(std::basic_string<Char>& out, const std::basic_string<Char>& field, const Spec& spec) {
    size_t width = spec.width > 0 ? size_t(spec.width) : 0;
    if (!spec.left && field.size() < width) Pad(out, width - field.size(), Char(' '));
    out += field;
    if (spec.left && field.size() < width) Pad(out, width - field.size(), Char(' '));
}

// An integer: sign or 0x prefix, zeros to the precision's digits, and the zero
// flag's padding between the two and the digits.
template <typename Char>
void AppendInteger(std::basic_string<Char>& out, unsigned long long magnitude, bool negative, const Spec& spec,
                   bool windowsUser) {
    int base = spec.type == 'o' ? 8 : (spec.type == 'x' || spec.type == 'X' || spec.type == 'p') ? 16 : 10;
    const char* digits = spec.type == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string number;
    for (unsigned long long v = magnitude; v; v /= unsigned(base))
        number.insert(number.begin(), digits[v % unsigned(base)]);
    // wsprintf: a precision of 0, or none, is 1; the C runtime prints no digit for 0 at precision 0.
    int precision = spec.precision;
    if (windowsUser && precision <= 0) precision = 1;
    if (precision < 0) precision = 1;
    if (int(number.size()) < precision) number.insert(0, size_t(precision) - number.size(), '0');
    const char* prefix = "";
    if (negative)
        prefix = "-";
    else if (spec.plus && (spec.type == 'd' || spec.type == 'i'))
        prefix = "+";
    else if (spec.space && (spec.type == 'd' || spec.type == 'i'))
        prefix = " ";
    // The C runtime writes no prefix for 0; wsprintf does, and leaves it out of the width.
    const char* hex = spec.type == 'x' ? "0x" : spec.type == 'X' ? "0X" : nullptr;
    if (spec.alternate && hex && windowsUser) {
        Spec digits = spec;
        digits.alternate = false;
        std::basic_string<Char> field;
        AppendInteger(field, magnitude, false, digits, windowsUser);
        size_t start = spec.left ? 0 : field.find_first_not_of(Char(' '));
        if (start == field.npos) start = 0;
        out.append(field, 0, start);
        AppendNarrow(out, hex, 2);
        out.append(field, start, field.npos);
        return;
    }
    if (spec.alternate && magnitude) {
        if (hex)
            prefix = hex;
        else if (spec.type == 'o' && number[0] != '0')
            prefix = "0";
    }
    size_t length = strlen(prefix) + number.size();
    // Zeros fill the width unless the field is left-aligned (or, in C, a precision is given).
    bool zeros = spec.zero && !spec.left && (windowsUser || spec.precision < 0);
    if (zeros && spec.width > 0 && length < size_t(spec.width)) number.insert(0, size_t(spec.width) - length, '0');
    std::basic_string<Char> field;
    AppendNarrow(field, prefix, strlen(prefix));
    AppendNarrow(field, number.data(), number.size());
    AppendField(out, field, spec);
}

// Reads the next argument of the spec's type and appends it; false for a type
// the dialect does not know (which then comes out as it is).
template <typename Char>
bool AppendArgument(std::basic_string<Char>& out, const Spec& spec, va_list* arguments, bool windowsUser) {
    const bool wideOutput = sizeof(Char) != 1;
    switch (spec.type) {
    case 'c':
    case 'C': {
        bool wide = spec.size == Spec::WIDE || spec.size == Spec::LONG ? true
                    : spec.size == Spec::SHORT                         ? false
                                                                       : (spec.type == 'c') == wideOutput;
        int value = va_arg(*arguments, int);
        std::basic_string<Char> field;
        if (wide) {
            WCHAR c = WCHAR(value);
            AppendWide(field, &c, 1);
        } else {
            char c = char(value);
            AppendNarrow(field, &c, 1);
        }
        AppendField(out, field, spec);
        return true;
    }
    case 's':
    case 'S': {
        bool wide = spec.size == Spec::WIDE || spec.size == Spec::LONG ? true
                    : spec.size == Spec::SHORT                         ? false
                                                                       : (spec.type == 's') == wideOutput;
        std::basic_string<Char> field;
        size_t most = spec.precision >= 0 ? size_t(spec.precision) : size_t(-1);
        if (wide) {
            const WCHAR* text = va_arg(*arguments, const WCHAR*);
            if (!text) text = L"(null)";
            size_t length = 0;
            while (length < most && text[length]) ++length;
            AppendWide(field, text, length);
        } else {
            const char* text = va_arg(*arguments, const char*);
            if (!text) text = "(null)";
            size_t length = 0;
            while (length < most && text[length]) ++length;
            AppendNarrow(field, text, length);
        }
        AppendField(out, field, spec);
        return true;
    }
    case 'd':
    case 'i': {
        long long value;
        if (spec.size == Spec::LONG_LONG || spec.size == Spec::POINTER)
            value = va_arg(*arguments, long long);
        else if (spec.size == Spec::SHORT && !windowsUser)
            value = short(va_arg(*arguments, int));
        else if (spec.size == Spec::CHAR)
            value = (signed char)(va_arg(*arguments, int));
        else
            value = va_arg(*arguments, int);
        unsigned long long magnitude = value < 0 ? 0ULL - (unsigned long long)value : (unsigned long long)value;
        AppendInteger(out, magnitude, value < 0, spec, windowsUser);
        return true;
    }
    case 'u':
    case 'x':
    case 'X':
    case 'o': {
        if (windowsUser && spec.type == 'o') return false;
        unsigned long long value;
        if (spec.size == Spec::LONG_LONG || spec.size == Spec::POINTER)
            value = va_arg(*arguments, unsigned long long);
        else if (spec.size == Spec::SHORT && !windowsUser)
            value = (unsigned short)(va_arg(*arguments, unsigned));
        else if (spec.size == Spec::CHAR)
            value = (unsigned char)(va_arg(*arguments, unsigned));
        else
            value = va_arg(*arguments, unsigned);
        AppendInteger(out, value, false, spec, windowsUser);
        return true;
    }
    case 'p': {
        // A pointer's 16 hexadecimal digits in upper case, as 64-bit Windows prints them.
        Spec pointer = spec;
        pointer.precision = 2 * int(sizeof(void*));
        pointer.alternate = false;
        AppendInteger(out, (unsigned long long)(uintptr_t)va_arg(*arguments, void*), false, pointer, false);
        return true;
    }
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A': {
        if (windowsUser) return false;
        // The C library prints the number; the spec is rebuilt without the width's
        // padding, which is done here in the output's form.
        char format[32];
        snprintf(format, sizeof format, "%%%s%s%s%s%s*.*%s%c", spec.left ? "-" : "", spec.plus ? "+" : "",
                 spec.space ? " " : "", spec.alternate ? "#" : "", spec.zero ? "0" : "",
                 spec.size == Spec::LONG_DOUBLE ? "L" : "", spec.type);
        char number[512];
        int precision = spec.precision;
        if (spec.size == Spec::LONG_DOUBLE)
            snprintf(number, sizeof number, format, spec.width, precision, va_arg(*arguments, long double));
        else
            snprintf(number, sizeof number, format, spec.width, precision, va_arg(*arguments, double));
        AppendNarrow(out, number, strlen(number));
        return true;
    }
    case 'n':
        // Microsoft's runtime refuses %n; nothing is written through it.
        (void)va_arg(*arguments, void*);
        return true;
    default: return false;
    }
}

}   // namespace

template <typename Char>
std::basic_string<Char> FormatText(const Char* format, va_list arguments, FormatDialect dialect) {
    const bool windowsUser = dialect == FormatDialect::WindowsUser;
    std::basic_string<Char> out;
    if (!format) return out;
    va_list args;
    va_copy(args, arguments);
    for (const Char* at = format; *at;) {
        if (*at != '%') {
            out.push_back(*at++);
            continue;
        }
        ++at;
        Spec spec;
        // Flags: in any order for the C runtime, in the order '-', '#', '0' for wsprintf.
        if (windowsUser) {
            if (*at == '-') spec.left = *at++ == '-';
            if (*at == '#') spec.alternate = *at++ == '#';
            if (*at == '0') spec.zero = *at++ == '0';
        } else {
            for (;; ++at) {
                if (*at == '-')
                    spec.left = true;
                else if (*at == '#')
                    spec.alternate = true;
                else if (*at == '0')
                    spec.zero = true;
                else if (*at == '+')
                    spec.plus = true;
                else if (*at == ' ')
                    spec.space = true;
                else
                    break;
            }
        }
        // Width and precision: digits, or (in the C runtime) '*' for an argument.
        if (*at == '*' && !windowsUser) {
            spec.width = va_arg(args, int);
            if (spec.width < 0) {
                spec.left = true;
                spec.width = spec.width == INT32_MIN ? 0 : -spec.width;
            }
            ++at;
        }
        for (; *at >= '0' && *at <= '9'; ++at) spec.width = std::min(spec.width * 10 + int(*at - '0'), 100000);
        if (*at == '.') {
            ++at;
            spec.precision = 0;
            if (*at == '*' && !windowsUser) {
                spec.precision = va_arg(args, int);
                if (spec.precision < 0) spec.precision = -1;
                ++at;
            }
            for (; *at >= '0' && *at <= '9'; ++at)
                spec.precision = std::min(spec.precision * 10 + int(*at - '0'), 100000);
        }
        // Size.
        if (at[0] == 'I' && at[1] == '6' && at[2] == '4') {
            spec.size = Spec::LONG_LONG;
            at += 3;
        } else if (at[0] == 'I' && at[1] == '3' && at[2] == '2') {
            spec.size = Spec::LONG;
            at += 3;
        } else if (at[0] == 'l' && at[1] == 'l' && !windowsUser) {
            spec.size = Spec::LONG_LONG;
            at += 2;
        } else if (at[0] == 'h' && at[1] == 'h' && !windowsUser) {
            spec.size = Spec::CHAR;
            at += 2;
        } else if (*at == 'h') {
            spec.size = Spec::SHORT;
            ++at;
        } else if (*at == 'l') {
            spec.size = Spec::LONG;
            ++at;
        } else if (*at == 'w') {
            spec.size = Spec::WIDE;
            ++at;
        } else if (!windowsUser && (*at == 'I' || *at == 'z' || *at == 't' || *at == 'j')) {
            spec.size = Spec::POINTER;
            ++at;
        } else if (!windowsUser && *at == 'L') {
            spec.size = Spec::LONG_DOUBLE;
            ++at;
        }
        if (!*at) break;
        Char type = *at++;
        if (type == '%') {
            out.push_back(type);
            continue;
        }
        spec.type = type < 0x80 ? char(type) : 0;
        // A character that means no field comes out as it is.
        if (!AppendArgument(out, spec, &args, windowsUser)) out.push_back(type);
    }
    va_end(args);
    return out;
}

template std::basic_string<char> FormatText(const char*, va_list, FormatDialect);
template std::basic_string<WCHAR> FormatText(const WCHAR*, va_list, FormatDialect);

}   // namespace winx
