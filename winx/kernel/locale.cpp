// The user's locale: named by the environment as POSIX names it (LC_ALL, else
// LC_TIME, else LANG), answered from winx's own locale data, and the date and
// time pictures of GetDateFormat and GetTimeFormat.
#include "../internal.h"
#include "locale_data.h"

#include <cwchar>

namespace winx {

namespace {

// Exact language and country first, then the first entry of the same language, then LOCALES[0], so
// an unknown, empty or null name still gives a table. "de_DE.UTF-8" is cut to "de_DE" and looked
// up as "de-DE". "fr" becomes "fr-", which equals no full language-country name, and is settled by
// the prefix search.
const LocaleTable& TableOfName(const char* name) {
    // "de_DE.UTF-8", "en_GB@euro", "fr", "C": the language, then the country.
    std::string text = name ? name : "";
    // Without '.' or '@', find_first_of gives npos and substr keeps the whole text.
    text = text.substr(0, text.find_first_of(".@"));
    std::string language = text.substr(0, text.find('_'));
    std::string country = text.find('_') == std::string::npos ? "" : text.substr(text.find('_') + 1);
    for (char& c : language) c = char(tolower((unsigned char)c));
    for (char& c : country) c = char(toupper((unsigned char)c));
    std::string tag = language + "-" + country;
    for (size_t i = 0; i < LOCALE_COUNT; ++i)
        if (tag == LOCALES[i].name) return LOCALES[i];
    // The hyphen is part of the compared prefix, so a two-letter language cannot match a longer
    // language code that merely begins with the same letters.
    for (size_t i = 0; i < LOCALE_COUNT; ++i)
        if (strncmp(LOCALES[i].name, (language + "-").c_str(), language.size() + 1) == 0) return LOCALES[i];
    return LOCALES[0];
}

// The environment is read again at each call, so nothing is cached and a changed variable shows at
// once. The reference returned is to an entry of LOCALES and needs no freeing.
const LocaleTable& UserTable() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = getenv(variable);
        // An empty variable counts as unset. The first one with text decides, even when its name
        // is unknown: LC_ALL=C with LANG=de_DE ends in the lookup of "C", and LANG is not asked.
        if (value && *value) return TableOfName(value);
    }
    return LOCALES[0];
}

// The table of a locale identifier; null when winx does not know the language.
const LocaleTable* TableOf(LCID locale) {
    // Comparing language identifiers leaves out the sort order kept in the upper half of an LCID,
    // so identifiers that differ in sorting alone find the same table.
    LANGID language = LANGIDFROMLCID(locale);
    // The default and neutral identifiers stand for the user's choice and must be settled before
    // the searches below, which look for a concrete language. This branch cannot give null.
    if (locale == LOCALE_USER_DEFAULT || locale == LOCALE_SYSTEM_DEFAULT || locale == LOCALE_CUSTOM_DEFAULT ||
        language == LANG_NEUTRAL || language == MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT) ||
        language == MAKELANGID(LANG_NEUTRAL, SUBLANG_SYS_DEFAULT))
        return &UserTable();
    if (locale == LOCALE_INVARIANT) return &LOCALES[0];
    for (size_t i = 0; i < LOCALE_COUNT; ++i)
        if (LANGIDFROMLCID(LOCALES[i].lcid) == language) return &LOCALES[i];
    // Another country of a known language: the language's first.
    for (size_t i = 0; i < LOCALE_COUNT; ++i)
        if (PRIMARYLANGID(LOCALES[i].lcid) == PRIMARYLANGID(language)) return &LOCALES[i];
    return nullptr;
}

// Null means the table has no such item. Answer turns that into an error, while Item turns it into
// empty text.
const char* ValueOf(const LocaleTable& table, DWORD type) {
    for (size_t i = 0; i < table.count; ++i)
        if (table.values[i].type == type) return table.values[i].value;
    return nullptr;
}

// Decides which items may be asked for with LOCALE_RETURN_NUMBER. An item missing here is still
// available as text, but Answer refuses it as a number.
bool IsNumberItem(DWORD type) {
    switch (type) {
    case LOCALE_ILANGUAGE:
    case LOCALE_ICOUNTRY:
    case LOCALE_IDEFAULTLANGUAGE:
    case LOCALE_IDEFAULTCOUNTRY:
    case LOCALE_IDEFAULTCODEPAGE:
    case LOCALE_IMEASURE:
    case LOCALE_IDIGITS:
    case LOCALE_ILZERO:
    case LOCALE_ICURRDIGITS:
    case LOCALE_IINTLCURRDIGITS:
    case LOCALE_ICURRENCY:
    case LOCALE_INEGCURR:
    case LOCALE_IDATE:
    case LOCALE_ILDATE:
    case LOCALE_ITIME:
    case LOCALE_ICENTURY:
    case LOCALE_ITLZERO:
    case LOCALE_IDAYLZERO:
    case LOCALE_IMONLZERO:
    case LOCALE_IDEFAULTANSICODEPAGE:
    case LOCALE_IFIRSTDAYOFWEEK:
    case LOCALE_IFIRSTWEEKOFYEAR:
    case LOCALE_INEGNUMBER: return true;
    default: return false;
    }
}

// The answer as wide text, or false with the last error set.
bool Answer(LCID locale, DWORD type, std::wstring* text, DWORD* number) {
    const LocaleTable* table = TableOf(locale);
    if (!table) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    // The option bits must go before the lookup, since the tables are searched for an exact type.
    // LOCALE_NOUSEROVERRIDE and LOCALE_USE_CP_ACP are accepted and change nothing in the answer.
    DWORD item = type & ~DWORD(LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP | LOCALE_RETURN_NUMBER);
    const char* value = ValueOf(*table, item);
    if (!value || ((type & LOCALE_RETURN_NUMBER) && !IsNumberItem(item))) {
        SetLastError(ERROR_INVALID_FLAGS);
        return false;
    }
    *text = WideOfUtf8(value);
    // The two language items are written in hexadecimal: "0407" means 0x407, that is 1031. The
    // others are read with an explicit base 10, so a leading zero does not make them octal. For
    // text items the number has no meaning, and InfoOut ignores it unless LOCALE_RETURN_NUMBER is
    // set.
    bool hex = item == LOCALE_ILANGUAGE || item == LOCALE_IDEFAULTLANGUAGE;
    *number = DWORD(strtoul(value, nullptr, hex ? 16 : 10));
    return true;
}

// Shared body of GetLocaleInfoA and GetLocaleInfoW. Sizes and results count units of Char, and a
// size of 0 asks for the length needed. A null data pointer is accepted with that size alone. Too
// small a buffer is left untouched.
template <typename Char>
int InfoOut(LCID locale, DWORD type, Char* data, int size) {
    std::wstring text;
    DWORD number;
    if (size < 0 || (size > 0 && !data)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!Answer(locale, type, &text, &number)) return 0;
    if (type & LOCALE_RETURN_NUMBER) {
        // The DWORD is delivered as raw bytes in the character buffer, so its size is expressed in
        // Char units: 4 for char. No closing zero follows it.
        int needed = int(sizeof(DWORD) / sizeof(Char));
        if (size == 0) return needed;
        if (size < needed) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        // Copied bytewise because a character buffer need not be aligned for a DWORD.
        memcpy(data, &number, sizeof number);
        return needed;
    }
    std::basic_string<Char> out;
    if constexpr (sizeof(Char) == 1)
        out = AnsiOf(text.c_str());
    else
        out = text;
    // Measured after the conversion, so the A variant counts Windows-1252 bytes and not wide
    // characters. The closing zero is included.
    int needed = int(out.size() + 1);
    if (size == 0) return needed;
    if (size < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::copy(out.begin(), out.end(), data);
    data[out.size()] = 0;
    return needed;
}

// A missing item yields empty text, so a name absent from the table simply leaves a gap in the
// formatted date or time.
std::wstring Item(const LocaleTable& table, DWORD type) {
    const char* value = ValueOf(table, type);
    return value ? WideOfUtf8(value) : std::wstring();
}

// Clearing the time fields lets the date alone decide, so a valid day with an odd hour passes. The
// conversion to FILETIME does the calendar check: 30 February fails.
bool ValidDate(const SYSTEMTIME& date) {
    FILETIME ignored;
    SYSTEMTIME check = date;
    check.wHour = check.wMinute = check.wSecond = check.wMilliseconds = 0;
    return SystemTimeToFileTime(&check, &ignored) != FALSE;
}

// Works the weekday out from year, month and day by a round trip through FILETIME, so the
// wDayOfWeek the program filled in has no influence. The date must have passed ValidDate, as the
// conversions are not checked here.
WORD DayOfWeek(const SYSTEMTIME& date) {
    SYSTEMTIME day = date;
    day.wHour = day.wMinute = day.wSecond = day.wMilliseconds = 0;
    FILETIME time;
    SystemTimeToFileTime(&day, &time);
    FileTimeToSystemTime(&time, &day);
    return day.wDayOfWeek;
}

// `digits` is a minimum width filled with zeros; longer values are not cut. Number(7, 2) gives
// "07" and Number(2024, 1) gives "2024".
std::wstring Number(unsigned value, unsigned digits) {
    wchar_t buffer[16];
    swprintf(buffer, 16, L"%0*u", int(digits), value);
    return buffer;
}

// A picture's pieces: runs of one picture letter, or literal text.
struct Piece {
    WCHAR letter;   // 0 for literal text
    // Length of the run, which selects the form (d, dd, ddd, dddd); 0 for literal text.
    size_t count;
    std::wstring text;
};

// Splits a picture from left to right; `letters` names the characters with a meaning, and anything
// else is literal. With the date letters, "d. MMMM yyyy" becomes d×1, ". ", M×4, " ", y×4.
// Neighbouring literal pieces can occur, so users must join them in order.
std::vector<Piece> Pieces(const std::wstring& picture, const wchar_t* letters) {
    std::vector<Piece> pieces;
    for (size_t i = 0; i < picture.size();) {
        WCHAR c = picture[i];
        // Tested ahead of the single quote: otherwise the pair would open and close an empty
        // quotation and no quote would appear.
        if (c == L'\'' && i + 1 < picture.size() && picture[i + 1] == L'\'') {
            // '' outside quoted text is one quote.
            pieces.push_back({0, 0, L"'"});
            i += 2;
            continue;
        }
        if (c == L'\'') {
            // Quoted text; '' inside it is one quote.
            std::wstring literal;
            ++i;
            // A quotation that is never closed runs to the end of the picture.
            while (i < picture.size()) {
                if (picture[i] == L'\'') {
                    if (i + 1 < picture.size() && picture[i + 1] == L'\'') {
                        literal += L'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal += picture[i++];
            }
            pieces.push_back({0, 0, literal});
            continue;
        }
        if (wcschr(letters, c)) {
            size_t run = 1;
            while (i + run < picture.size() && picture[i + run] == c) ++run;
            pieces.push_back({c, run, L""});
            i += run;
            continue;
        }
        // Joins the character to a preceding literal, which may also have come from quotes.
        if (!pieces.empty() && pieces.back().letter == 0)
            pieces.back().text += c;
        else
            pieces.push_back({0, 0, std::wstring(1, c)});
        ++i;
    }
    return pieces;
}

// Expects a date that ValidDate accepted: the month is used to compute an item number, and the
// weekday comes from DayOfWeek.
std::wstring FormatDate(const LocaleTable& table, const SYSTEMTIME& date, const std::wstring& picture) {
    std::wstring out;
    // SYSTEMTIME counts from Sunday as 0. Monday: (1 + 6) % 7 = 0, the first name; Sunday: (0 + 6)
    // % 7 = 6, the seventh. The name constants are consecutive, so the result can be added to the
    // first one.
    unsigned weekday = (DayOfWeek(date) + 6) % 7;   // LOCALE_SDAYNAME1 is Monday
    for (const Piece& piece : Pieces(picture, L"dMyg")) {
        switch (piece.letter) {
        case 0: out += piece.text; break;
        case L'd':
            if (piece.count == 1)
                out += Number(date.wDay, 1);
            else if (piece.count == 2)
                out += Number(date.wDay, 2);
            else if (piece.count == 3)
                out += Item(table, LOCALE_SABBREVDAYNAME1 + weekday);
            else
                out += Item(table, LOCALE_SDAYNAME1 + weekday);
            break;
        case L'M':
            if (piece.count == 1)
                out += Number(date.wMonth, 1);
            else if (piece.count == 2)
                out += Number(date.wMonth, 2);
            else if (piece.count == 3)
                out += Item(table, LOCALE_SABBREVMONTHNAME1 + date.wMonth - 1u);
            else
                out += Item(table, LOCALE_SMONTHNAME1 + date.wMonth - 1u);
            break;
        case L'y':
            // For 2005, "y" gives "5" and "yy" gives "05"; three or more letters give "2005".
            if (piece.count <= 2)
                out += Number(date.wYear % 100, unsigned(piece.count));
            else
                out += Number(date.wYear, 1);
            break;
        case L'g': break;   // the era: the Gregorian calendar names none here
        }
    }
    return out;
}

// Literal text is held back until the next letter shows whether it is kept. "h:mm:ss tt" at
// 14:05:09 with TIME_NOSECONDS: the second colon waits, is discarded with ss, and the space before
// tt survives, giving "2:05 PM" where the marker is "PM".
std::wstring FormatTime(const LocaleTable& table, DWORD flags, const SYSTEMTIME& time, const std::wstring& picture) {
    std::vector<Piece> pieces = Pieces(picture, L"hHmst");
    // Dropped parts take the separator in front of them along.
    auto drops = [&](WCHAR letter) {
        return ((flags & (TIME_NOSECONDS | TIME_NOMINUTESORSECONDS)) && letter == L's') ||
               ((flags & TIME_NOMINUTESORSECONDS) && letter == L'm') || ((flags & TIME_NOTIMEMARKER) && letter == L't');
    };
    std::wstring out;
    std::wstring pendingLiteral;
    bool force24 = flags & TIME_FORCE24HOURFORMAT;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.letter == 0) {
            pendingLiteral += piece.text;
            continue;
        }
        if (drops(piece.letter)) {
            pendingLiteral.clear();
            continue;
        }
        out += pendingLiteral;
        pendingLiteral.clear();
        // Hours 0 and 12 both show as 12; 13 shows as 1.
        unsigned twelve = time.wHour % 12 ? time.wHour % 12 : 12;
        switch (piece.letter) {
        case L'h': out += Number(force24 ? time.wHour : twelve, piece.count >= 2 ? 2 : 1); break;
        case L'H': out += Number(time.wHour, piece.count >= 2 ? 2 : 1); break;
        case L'm': out += Number(time.wMinute, piece.count >= 2 ? 2 : 1); break;
        case L's': out += Number(time.wSecond, piece.count >= 2 ? 2 : 1); break;
        case L't': {
            // Unlike a dropped part, the marker's separator has already been written at this
            // point; the trimming after the loop removes it when it is a space at the end. "h:mm
            // tt" at 14:05 is "14:05 " first, then "14:05".
            if (force24) break;
            std::wstring marker = Item(table, time.wHour < 12 ? LOCALE_S1159 : LOCALE_S2359);
            out += piece.count == 1 ? marker.substr(0, 1) : marker;
            break;
        }
        }
    }
    // Text behind the last letter has no later letter to release it, so it is added here.
    out += pendingLiteral;
    // A marker dropped at the end leaves no space behind.
    if ((flags & TIME_NOTIMEMARKER) || force24)
        while (!out.empty() && out.back() == L' ') out.pop_back();
    return out;
}

// Returns the length with the closing zero, so empty text gives 1. Size 0 only asks for that
// length and ignores the buffer. Negative sizes must be refused by the caller, as DateOut and
// TimeOut do.
template <typename Char>
int CopyText(const std::wstring& text, Char* buffer, int size) {
    std::basic_string<Char> out;
    if constexpr (sizeof(Char) == 1)
        out = AnsiOf(text.c_str());
    else
        out = text;
    int needed = int(out.size() + 1);
    if (size == 0) return needed;
    if (size < needed || !buffer) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::copy(out.begin(), out.end(), buffer);
    buffer[out.size()] = 0;
    return needed;
}

template <typename Char>
int DateOut(LCID locale, DWORD flags, const SYSTEMTIME* date, const Char* format, Char* text, int size) {
    const LocaleTable* table = TableOf(locale);
    if (!table || size < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // These flags choose among the locale's own pictures, so they contradict a picture supplied by
    // the program.
    if (format && (flags & (DATE_SHORTDATE | DATE_LONGDATE | DATE_YEARMONTH))) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    SYSTEMTIME now;
    // A null date means now. `now` is declared outside the block because `date` points to it until
    // the function ends.
    if (!date) {
        GetLocalTime(&now);
        date = &now;
    }
    // Must precede FormatDate, which relies on a real month and a convertible date.
    if (!ValidDate(*date)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::wstring picture;
    if (format) {
        if constexpr (sizeof(Char) == 1)
            picture = WideOf(format);
        else
            picture = format;
    } else {
        // DATE_LONGDATE wins if DATE_YEARMONTH is set too; with neither, the short date is used.
        picture = Item(*table, flags & DATE_LONGDATE    ? LOCALE_SLONGDATE
                               : flags & DATE_YEARMONTH ? LOCALE_SYEARMONTH
                                                        : LOCALE_SSHORTDATE);
    }
    return CopyText(FormatDate(*table, *date, picture), text, size);
}

template <typename Char>
int TimeOut(LCID locale, DWORD flags, const SYSTEMTIME* time, const Char* format, Char* text, int size) {
    const LocaleTable* table = TableOf(locale);
    if (!table || size < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    SYSTEMTIME now;
    if (!time) {
        GetLocalTime(&now);
        time = &now;
    }
    // Only the time fields are examined, so a structure whose date part is zero is accepted.
    if (time->wHour > 23 || time->wMinute > 59 || time->wSecond > 59 || time->wMilliseconds > 999) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::wstring picture;
    if (format) {
        if constexpr (sizeof(Char) == 1)
            picture = WideOf(format);
        else
            picture = format;
    } else {
        picture = Item(*table, LOCALE_STIMEFORMAT);
    }
    // The flags apply to a picture supplied by the program as well as to the locale's own.
    return CopyText(FormatTime(*table, flags, *time, picture), text, size);
}

}   // namespace

LCID UserLocale() { return UserTable().lcid; }

}   // namespace winx

using namespace winx;

extern "C" {

int WINAPI GetLocaleInfoA(LCID locale, DWORD type, LPSTR data, int size) { return InfoOut(locale, type, data, size); }
int WINAPI GetLocaleInfoW(LCID locale, DWORD type, LPWSTR data, int size) { return InfoOut(locale, type, data, size); }

// The user, system and thread queries down to GetUserDefaultUILanguage share one source, the
// environment; no separate thread locale is kept here.
LCID WINAPI GetUserDefaultLCID(void) { return UserLocale(); }
LCID WINAPI GetSystemDefaultLCID(void) { return UserLocale(); }
LCID WINAPI GetThreadLocale(void) { return UserLocale(); }
LANGID WINAPI GetUserDefaultLangID(void) { return LANGIDFROMLCID(UserLocale()); }
LANGID WINAPI GetSystemDefaultLangID(void) { return LANGIDFROMLCID(UserLocale()); }
LANGID WINAPI GetUserDefaultUILanguage(void) { return LANGIDFROMLCID(UserLocale()); }

int WINAPI GetDateFormatA(LCID locale, DWORD flags, const SYSTEMTIME* date, LPCSTR format, LPSTR text, int size) {
    return DateOut(locale, flags, date, format, text, size);
}
int WINAPI GetDateFormatW(LCID locale, DWORD flags, const SYSTEMTIME* date, LPCWSTR format, LPWSTR text, int size) {
    return DateOut(locale, flags, date, format, text, size);
}
int WINAPI GetTimeFormatA(LCID locale, DWORD flags, const SYSTEMTIME* time, LPCSTR format, LPSTR text, int size) {
    return TimeOut(locale, flags, time, format, text, size);
}
int WINAPI GetTimeFormatW(LCID locale, DWORD flags, const SYSTEMTIME* time, LPCWSTR format, LPWSTR text, int size) {
    return TimeOut(locale, flags, time, format, text, size);
}

}   // extern "C"
