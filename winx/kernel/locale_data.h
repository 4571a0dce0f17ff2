// The locale data winx carries: per locale its LCID, name and answers.
#pragma once
#include <windows.h>

#include <cstddef>

namespace winx {

struct LocaleValue {
    DWORD type;          // LOCALE_*
    const char* value;   // UTF-8
};
struct LocaleTable {
    LCID lcid;
    const char* name;   // "de-DE"
    const LocaleValue* values;
    size_t count;
};
extern const LocaleTable LOCALES[];   // English (United States) first
extern const size_t LOCALE_COUNT;

}   // namespace winx
