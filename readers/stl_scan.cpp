#include "stl_scan.h"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

// SSE2 is there on every x86-64; the compiler's target decides, never the run time.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define KX_SSE2 1
#endif

// The white space of sscanf in the "C" locale: blank, \t, \n, \v, \f, \r.
static inline bool IsScanSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

static inline bool IsDigit(unsigned char c) { return unsigned(c - '0') < 10; }

static const double POWERS_OF_TEN[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

// Numbers whose digits fit in 53 bits and whose power of ten is exact as a double
// come out correctly rounded from one multiplication or division (round-to-nearest).
// NOTE: needs double arithmetic without extended precision (FLT_EVAL_METHOD 0).
#if FLT_EVAL_METHOD == 0
const bool EXACT_SHORT_PRODUCT = true;
#else
const bool EXACT_SHORT_PRODUCT = false;
#endif

// Eight bytes of text as one little-endian word, the first byte lowest.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ || defined(_M_X64)
const bool WORDS_AT_ONCE = true;
#else
const bool WORDS_AT_ONCE = false;
#endif

static inline uint64_t LoadWord(const char* s) {
    uint64_t word;
    memcpy(&word, s, 8);
    return word;
}

static inline int LowestBit64(uint64_t bits) {
#if defined(_MSC_VER) && !defined(__clang__)
    unsigned long index;
    _BitScanForward64(&index, bits);
    return int(index);
#else
    return __builtin_ctzll(bits);
#endif
}

// How many of the eight bytes of `word`, from the first on, are decimal digits. A
// byte is a digit when its high half is 3 and adding 6 keeps it so; the carry of
// that addition only runs into bytes after a non-digit, which do not count.
static inline int LeadingDigitCount(uint64_t word) {
    const uint64_t HIGH = 0xF0F0F0F0F0F0F0F0u, THREES = 0x3030303030303030u;
    uint64_t other = ((word & HIGH) ^ THREES) | (((word + 0x0606060606060606u) & HIGH) ^ THREES);
    return other == 0 ? 8 : LowestBit64(other) / 8;
}

// The value of the first n (1 ... 8) bytes of `word`, which are digits: the digits
// are moved to the top so that zeros lead, then combined pairwise, by fours, by eights.
static inline uint64_t DigitsValue(uint64_t word, int n) {
    word -= 0x3030303030303030u;   // borrows run only from bytes after the digits
    word <<= 8 * (8 - n);
    word = word * 10 + (word >> 8);
    return (((word & 0x000000FF000000FFu) * (100 + (uint64_t(1000000) << 32))) +
            (((word >> 16) & 0x000000FF000000FFu) * (1 + (uint64_t(10000) << 32)))) >>
           32;
}

static const uint64_t INTEGER_POWERS_OF_TEN[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Appends the digits at s (up to `end`) to *mantissa, which wraps beyond 19 digits.
// Eight bytes at a time while `readable` (the end of the memory, which may lie past
// `end`) allows loading them.
static inline const char* ReadDigits(const char* s, const char* end, const char* readable, uint64_t* mantissa) {
    uint64_t m = *mantissa;
    if (WORDS_AT_ONCE) {
        while (readable - s >= 8) {
            uint64_t word = LoadWord(s);
            int n = LeadingDigitCount(word);
            if (n > end - s) {
                n = int(end - s);
            }
            if (n == 0) {
                break;
            }
            m = m * INTEGER_POWERS_OF_TEN[n] + DigitsValue(word, n);
            s += n;
            if (n < 8) {
                *mantissa = m;
                return s;
            }
        }
    }
    for (; s < end && IsDigit(*s); ++s) {
        m = m * 10 + unsigned(*s - '0');
    }
    *mantissa = m;
    return s;
}

// Converts the number at [p, end) when it has the plain decimal form
//   [+-] digits [. digits] [(e|E) [+-] digits]   followed by white space or the end,
// which sscanf("%lf") and std::from_chars read alike. Returns false for every other
// form (hex, inf, nan, a dangling exponent, a word glued to the digits, a value out
// of range): sscanf has the last word on those.
static bool ParsePlainNumber(const char* p, const char* end, const char* readable, double* value, const char** after) {
    const char* s = p;
    bool negative = false;
    if (*s == '-' || *s == '+') {
        negative = *s == '-';
        ++s;
    }
    const char* digitsStart = s;
    // Beyond 19 digits the mantissa wraps; it is then not used.
    uint64_t mantissa = 0;
    s = ReadDigits(s, end, readable, &mantissa);
    int digits = int(s - digitsStart);
    int exponent = 0;
    if (s < end && *s == '.') {
        const char* fractionStart = ++s;
        s = ReadDigits(s, end, readable, &mantissa);
        exponent = -int(s - fractionStart);
        digits -= exponent;
    }
    if (digits == 0) {
        return false;
    }
    if (s < end && (*s == 'e' || *s == 'E')) {
        const char* t = s + 1;
        bool negativeExponent = false;
        if (t < end && (*t == '-' || *t == '+')) {
            negativeExponent = *t == '-';
            ++t;
        }
        if (t == end || !IsDigit(*t)) {
            return false;   // dangling exponent: glibc consumes it, from_chars does not
        }
        int written = 0;
        for (; t < end && IsDigit(*t); ++t) {
            if (written < 100000) {
                written = written * 10 + (*t - '0');
            }
        }
        exponent += negativeExponent ? -written : written;
        s = t;
    }
    if (s < end && !IsScanSpace(*s)) {
        return false;
    }
    if (EXACT_SHORT_PRODUCT && digits <= 19 && mantissa <= (uint64_t(1) << 53) && exponent >= -22 && exponent <= 22) {
        double v = double(mantissa);
        v = exponent < 0 ? v / POWERS_OF_TEN[-exponent] : v * POWERS_OF_TEN[exponent];
        *value = negative ? -v : v;
    } else {
        // from_chars refuses a leading '+'; it writes its result even when it then
        // reports an error, so it parses into a temporary.
        double v = 0;
        auto result = std::from_chars(negative ? p : digitsStart, s, v);
        if (result.ec != std::errc() || result.ptr != s) {
            return false;
        }
        *value = v;
    }
    *after = s;
    return true;
}

// The forms exporters write, such as 1.234567e+01, -0.5 or 12: a sign, at most
// seven digits before and seven after the point, and an exponent of one or two
// digits that keeps the power of ten exact; the digits then fit in 53 bits, so one
// multiplication or division rounds correctly. Needs 32 loadable bytes at p (it
// looks at most 21 bytes ahead). Bytes at or past `end` may be looked at, but a
// number reaching past `end` is refused, so they never decide a result. Returns
// false for every other form, which ParsePlainNumber then takes.
static bool ParseShortNumber(const char* p, const char* end, double* value, const char** after) {
    const char* s = p;
    const bool negative = *s == '-';
    s += *s == '-' || *s == '+';
    uint64_t word = LoadWord(s);
    const int whole = LeadingDigitCount(word);
    if (whole == 8) {
        return false;
    }
    uint64_t mantissa = whole > 1 ? DigitsValue(word, whole) : whole == 1 ? (word & 0xF) : 0;
    s += whole;
    int fraction = 0;
    if (*s == '.') {
        word = LoadWord(++s);
        fraction = LeadingDigitCount(word);
        if (fraction == 8) {
            return false;
        }
        if (fraction > 0) {
            mantissa = mantissa * INTEGER_POWERS_OF_TEN[fraction] + DigitsValue(word, fraction);
            s += fraction;
        }
    }
    if (whole + fraction == 0) {
        return false;
    }
    int exponent = -fraction;
    if ((*s | 0x20) == 'e') {
        const bool negativeExponent = s[1] == '-';
        const char* t = s + 1 + (s[1] == '-' || s[1] == '+');
        const unsigned first = unsigned(t[0] - '0'), second = unsigned(t[1] - '0');
        if (first > 9 || (second <= 9 && IsDigit(t[2]))) {
            return false;   // a dangling exponent, or one of three digits or more
        }
        const int written = second <= 9 ? int(first * 10 + second) : int(first);
        exponent += negativeExponent ? -written : written;
        s = t + 1 + (second <= 9);
    }
    if (s > end || (s < end && !IsScanSpace(*s)) || exponent < -22 || exponent > 22) {
        return false;
    }
    double v = double(mantissa);
    v = exponent < 0 ? v / POWERS_OF_TEN[-exponent] : v * POWERS_OF_TEN[exponent];
    *value = negative ? -v : v;
    *after = s;
    return true;
}

// Skips scan white space from p, stopping at `end`; runs of blanks eight at a time
// while `readable` allows loading them.
static inline const char* SkipScanSpace(const char* p, const char* end, const char* readable) {
    if (WORDS_AT_ONCE) {
        while (readable - p >= 8) {
            uint64_t others = LoadWord(p) ^ 0x2020202020202020u;   // zero bytes: blanks
            if (others != 0) {
                p += LowestBit64(others) / 8;
                break;
            }
            p += 8;
        }
        if (p > end) {
            return end;
        }
    }
    while (p < end && IsScanSpace(*p)) {
        ++p;
    }
    return p;
}

// Skips a word (a run of anything but scan white space) from p, stopping at `end`.
// Eight bytes at a time, only bytes below 0x21 are looked at closer: the lowest
// flag of (w - 0x21...) & ~w & 0x80... marks exactly the first such byte.
static inline const char* SkipWord(const char* p, const char* end, const char* readable) {
    if (WORDS_AT_ONCE) {
        while (readable - p >= 8) {
            uint64_t word = LoadWord(p);
            uint64_t low = (word - 0x2121212121212121u) & ~word & 0x8080808080808080u;
            if (low == 0) {
                p += 8;
            } else {
                p += LowestBit64(low) / 8;
                if (p >= end || IsScanSpace(*p)) {
                    break;
                }
                ++p;   // a control character, part of the word
            }
            if (p >= end) {
                return end;
            }
        }
        if (p > end) {
            return end;
        }
    }
    while (p < end && !IsScanSpace(*p)) {
        ++p;
    }
    return p;
}

static int ScanWithSscanf(const char* begin, const char* end, int skipWords, double values[3]) {
    char line[STL_CHUNK_LENGTH + 1];
    size_t length = size_t(end - begin);
    if (length > STL_CHUNK_LENGTH) {
        length = STL_CHUNK_LENGTH;
    }
    memcpy(line, begin, length);
    line[length] = 0;
    double v[3] = {values[0], values[1], values[2]};
    // %*s skips a word of any length; a word buffer could overflow or split it.
    int converted = skipWords == 2 ? sscanf(line, "%*s %*s %lf %lf %lf", &v[0], &v[1], &v[2])
                                   : sscanf(line, "%*s %lf %lf %lf", &v[0], &v[1], &v[2]);
    if (converted < 0) {
        converted = 0;
    }
    for (int i = 0; i < converted; ++i) {
        values[i] = v[i];
    }
    return converted;
}

int ScanStlNumbers(const char* begin, const char* end, const char* readable, int skipWords, double values[3],
                   bool fastPath) {
    if (!fastPath) {
        return ScanWithSscanf(begin, end, skipWords, values);
    }
    const char* p = begin;
    for (int word = 0; word < skipWords; ++word) {
        p = SkipScanSpace(p, end, readable);
        if (p == end) {
            return 0;
        }
        p = SkipWord(p, end, readable);
    }
    // A number is stored as soon as it is converted: when a later one sends the line
    // to sscanf, sscanf converts the earlier ones again to the same values.
    int count = 0;
    for (; count < 3; ++count) {
        p = SkipScanSpace(p, end, readable);
        if (p == end) {
            break;
        }
        const bool isShort =
            EXACT_SHORT_PRODUCT && WORDS_AT_ONCE && readable - p >= 32 && ParseShortNumber(p, end, &values[count], &p);
        if (!isShort && !ParsePlainNumber(p, end, readable, &values[count], &p)) {
            return ScanWithSscanf(begin, end, skipWords, values);
        }
    }
    return count;
}

bool ContainsWord(const char* begin, const char* end, const char word[6]) {
    const char* p = begin;
    while (end - p >= 6) {
        const char* hit = static_cast<const char*>(memchr(p, word[0], size_t(end - p) - 5));
        if (hit == nullptr) {
            return false;
        }
        if (memcmp(hit + 1, word + 1, 5) == 0) {
            return true;
        }
        p = hit + 1;
    }
    return false;
}

// A keyword starting at q counts when all six letters lie inside the chunk; since
// they are letters, no '\n' can lie among them.
static inline void CheckCandidate(const char* q, const char* limit, StlChunkRecord* chunk) {
    if (limit - q >= 6) {
        if (*q == 'n') {
            chunk->hasNormal |= memcmp(q, "normal", 6) == 0;
        } else {
            chunk->hasVertex |= memcmp(q, "vertex", 6) == 0;
        }
    }
}

#if defined(__SSE2__) || defined(_M_X64)

static inline int LowestBit(unsigned bits) {
#if defined(_MSC_VER) && !defined(__clang__)
    unsigned long index;
    _BitScanForward(&index, bits);
    return int(index);
#else
    return __builtin_ctz(bits);
#endif
}

// Sixteen bytes at a time: one compare each for '\n', zero, 'n' and 'v'; only the
// candidate letters are looked at closer.
StlChunkRecord ScanStlChunk(const char* p, const char* stop) {
    StlChunkRecord chunk = {nullptr, false, false, false};
    const char* limit = stop - p > ptrdiff_t(STL_CHUNK_LENGTH) ? p + STL_CHUNK_LENGTH : stop;
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    const __m128i letterN = _mm_set1_epi8('n');
    const __m128i letterV = _mm_set1_epi8('v');
    const char* q = p;
    while (q < limit && stop - q >= 16) {
        __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        unsigned inChunk = limit - q >= 16 ? 0xffffu : (1u << (limit - q)) - 1;
        unsigned ends = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, newline))) & inChunk;
        unsigned zeros = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, zero)));
        unsigned letters =
            unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, letterN), _mm_cmpeq_epi8(block, letterV))));
        if (ends != 0) {
            int at = LowestBit(ends);
            inChunk = (1u << at) - 1;
            limit = q + at + 1;
        }
        chunk.hasZero |= (zeros & inChunk) != 0;
        for (letters &= inChunk; letters != 0; letters &= letters - 1) {
            CheckCandidate(q + LowestBit(letters), limit, &chunk);
        }
        if (ends != 0) {
            chunk.end = limit;
            return chunk;
        }
        q += 16;
    }
    for (; q < limit; ++q) {
        if (*q == '\n') {
            limit = q + 1;
            break;
        }
        chunk.hasZero |= *q == 0;
        if (*q == 'n' || *q == 'v') {
            CheckCandidate(q, limit, &chunk);
        }
    }
    chunk.end = limit;
    return chunk;
}

#else

StlChunkRecord ScanStlChunk(const char* p, const char* stop) {
    size_t room = size_t(stop - p) > STL_CHUNK_LENGTH ? STL_CHUNK_LENGTH : size_t(stop - p);
    const char* newline = static_cast<const char*>(memchr(p, '\n', room));
    StlChunkRecord chunk = {newline != nullptr ? newline + 1 : p + room, false, false, false};
    chunk.hasNormal = ContainsWord(p, chunk.end, "normal");
    chunk.hasVertex = ContainsWord(p, chunk.end, "vertex");
    chunk.hasZero = memchr(p, 0, size_t(chunk.end - p)) != nullptr;
    return chunk;
}

#endif

// Blank or tab: what exporters put between the words of a line.
static inline bool IsGap(char c) { return c == ' ' || c == '\t'; }

// Skips gaps from s, stopping at `limit` (or a little past it, which the callers
// check); with SSE2 sixteen bytes at a time, which takes any indentation or gap
// of an exporter's line in one step. Loads up to 16 bytes past `limit`.
static inline const char* SkipGaps(const char* s, const char* limit) {
#if KX_SSE2
    while (s < limit) {
        const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const unsigned gaps = unsigned(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(text, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(text, _mm_set1_epi8('\t')))));
        if (gaps != 0xffffu) {
            return s + LowestBit(~gaps);
        }
        s += 16;
    }
    return s;
#else
    while (s < limit && IsGap(*s)) {
        ++s;
    }
    return s;
#endif
}

// What may follow a number of an exporter's line: a gap, or the line's end.
static inline bool EndsNumber(char c) { return IsGap(c) || c == '\r' || c == '\n'; }

#if KX_SSE2
// The digits of "ddd.ddd" (or "ddd") at s, at most 15 bytes in all, as one integer
// and the count after the point, in a few 16-byte operations (for eight digits or
// more in a row; shorter parts are cheaper eight bytes at a time, 5 % fewer
// instructions on a "%e" file, while this takes 20 % off a "%.9g" one): one load
// finds the digits and the point, a second load ends at the number's last byte, so the
// digits sit right-aligned; the integer part is moved one byte up over the point,
// and pairs, fours and eights are combined by multiply-add. False when the number
// is longer (the caller takes it another way) or has no digit. Loads 16 bytes at s
// and the 16 bytes before the number's end, which must be readable.
static inline bool ParseDigitsWide(const char* s, uint64_t* mantissa, int* fraction, const char** after) {
    const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i values = _mm_sub_epi8(text, _mm_set1_epi8('0'));
    const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values);
    const unsigned digits = unsigned(_mm_movemask_epi8(isDigit));
    const unsigned points = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(text, _mm_set1_epi8('.'))));
    const int whole = LowestBit(~digits);   // 16 when all are digits
    int length = whole;
    int afterPoint = 0;
    if (whole < 16 && (points >> whole & 1) != 0) {
        afterPoint = LowestBit(~(digits >> (whole + 1)));
        length = whole + 1 + afterPoint;
    }
    if (length >= 16 || whole + afterPoint == 0) {
        return false;
    }
    const char* end = s + length;
    const __m128i tail = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16)), _mm_set1_epi8('0'));
    const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const int first = 16 - length;
    const __m128i inNumber = _mm_cmpgt_epi8(index, _mm_set1_epi8(char(first - 1)));
    __m128i packed;
    if (length > whole) {
        const __m128i point = _mm_set1_epi8(char(first + whole));
        const __m128i integer = _mm_and_si128(_mm_and_si128(tail, inNumber), _mm_cmpgt_epi8(point, index));
        const __m128i decimals = _mm_and_si128(tail, _mm_cmpgt_epi8(index, point));
        packed = _mm_or_si128(_mm_slli_si128(integer, 1), decimals);
    } else {
        packed = _mm_and_si128(tail, inNumber);
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i tens = _mm_setr_epi16(10, 1, 10, 1, 10, 1, 10, 1);
    const __m128i pairs = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(packed, zero), tens),
                                          _mm_madd_epi16(_mm_unpackhi_epi8(packed, zero), tens));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_setr_epi16(100, 1, 100, 1, 100, 1, 100, 1));
    const __m128i eights =
        _mm_madd_epi16(_mm_packs_epi32(fours, fours), _mm_setr_epi16(10000, 1, 10000, 1, 10000, 1, 10000, 1));
    *mantissa = uint64_t(uint32_t(_mm_cvtsi128_si32(eights))) * 100000000u +
                uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(eights, 4)));
    *fraction = afterPoint;
    *after = end;
    return true;
}
#endif

// One number as exporters write it, with "%e", "%E", "%g", "%f" or plain digits:
// [+-] digits [. digits] [(e|E) [+-] digits], at least one digit before the
// exponent, followed by a gap or the line's end. Up to seven digits before and
// after the point (or 15 bytes of digits and point with SSE2) and a power of ten within 1e22
// take one multiplication or division, which rounds correctly (the digits fit in
// 53 bits); longer forms go to ParsePlainNumber (its from_chars is exact too).
// Anything else, and a value out of range, is refused. Looks at most 32 bytes past
// s and 16 before it; `end` bounds the longer forms.
static inline bool ParseLineNumber(const char* s, const char* end, const char* readable, double* value,
                                   const char** after) {
    const char* const start = s;
    const bool negative = *s == '-';
    s += *s == '-' || *s == '+';
    uint64_t word = LoadWord(s);
    const int whole = LeadingDigitCount(word);
    uint64_t mantissa = whole > 1 ? DigitsValue(word, whole) : whole == 1 ? (word & 0xF) : 0;
    int fraction = 0;
    if (whole < 8 && s[whole] == '.') {
        word = LoadWord(s + whole + 1);
        fraction = LeadingDigitCount(word);
        if (fraction > 0 && fraction < 8) {
            mantissa = mantissa * INTEGER_POWERS_OF_TEN[fraction] + DigitsValue(word, fraction);
        }
    }
    if (whole == 8 || fraction == 8) {
        // Eight digits or more in a row (as "%.9g" and "%.17g" write them): up to 15
        // bytes in one wide pass, longer ones by the general conversion; then the
        // same check of what follows.
#if KX_SSE2
        if (!ParseDigitsWide(s, &mantissa, &fraction, &s))
#endif
        {
            if (!ParsePlainNumber(start, end, readable, value, after)) {
                return false;
            }
            return EndsNumber(**after);
        }
    } else {
        if (whole + fraction == 0) {
            return false;
        }
        s += whole + (s[whole] == '.' ? 1 + fraction : 0);
    }
    int exponent = -fraction;
    if ((*s | 0x20) == 'e') {
        const bool negativeExponent = s[1] == '-';
        const char* t = s + 1 + (s[1] == '-' || s[1] == '+');
        const unsigned first = unsigned(t[0] - '0'), second = unsigned(t[1] - '0'), third = unsigned(t[2] - '0');
        if (first > 9) {
            return false;   // a dangling exponent: the scan consumes it, from_chars does not
        }
        int written = int(first);
        int length = 1;
        if (second <= 9) {
            written = written * 10 + int(second);
            length = 2;
            if (third <= 9) {
                written = written * 10 + int(third);
                length = 3;
                if (IsDigit(t[3])) {
                    return false;   // four exponent digits or more: rare, left to the scan
                }
            }
        }
        exponent += negativeExponent ? -written : written;
        s = t + length;
    }
    if (!EndsNumber(*s)) {
        return false;
    }
    if (exponent >= -22 && exponent <= 22) {
        double v = double(mantissa);
        v = exponent < 0 ? v / POWERS_OF_TEN[-exponent] : v * POWERS_OF_TEN[exponent];
        *value = negative ? -v : v;
    } else {
        double v = 0;
        auto result = std::from_chars(negative ? start : start + (*start == '+'), s, v);
        if (result.ec != std::errc() || result.ptr != s) {
            return false;   // out of range: the scan stores inf or 0, from_chars nothing
        }
        *value = v;
    }
    *after = s;
    return true;
}

// The form "%e" writes, by far the most common: [-]d.ddddde[+-]dd (one to seven
// digits after the point), then a gap or the line's end. Checked and converted at
// fixed places, which is cheaper than ParseLineNumber; that one takes every other
// form. The digits fit in 53 bits, and with a power of ten within 1e22 one
// multiplication or division rounds correctly. Looks at most 14 bytes past s.
static inline bool ParseExponentForm(const char* s, double* value, const char** after) {
    const bool negative = *s == '-';
    s += negative;
    const unsigned lead = unsigned(s[0] - '0');
    if (lead > 9 || s[1] != '.') {
        return false;
    }
    const uint64_t word = LoadWord(s + 2);
    const int fraction = LeadingDigitCount(word);
    const char* e = s + 2 + fraction;
    if (fraction == 0 || fraction == 8 || (e[0] | 0x20) != 'e') {
        return false;
    }
    const unsigned high = unsigned(e[2] - '0'), low = unsigned(e[3] - '0');
    if ((e[1] != '-' && e[1] != '+') || high > 9 || low > 9 || !EndsNumber(e[4])) {
        return false;
    }
    const int written = int(high * 10 + low);
    const int exponent = (e[1] == '-' ? -written : written) - fraction;
    if (exponent < -22 || exponent > 22) {
        return false;
    }
    double v = double(lead * INTEGER_POWERS_OF_TEN[fraction] + DigitsValue(word, fraction));
    v = exponent < 0 ? v / POWERS_OF_TEN[-exponent] : v * POWERS_OF_TEN[exponent];
    *value = negative ? -v : v;
    *after = e + 4;
    return true;
}

static inline bool StartsWith(const char* s, const char* word, size_t length) { return memcmp(s, word, length) == 0; }

void StartLineCache(StlLineCache* cache) {
    if (++cache->generation == 0) {
        memset(cache->slots, 0, sizeof cache->slots);   // no slot may carry over from long ago
        cache->generation = 1;
    }
    cache->lookups = cache->hits = 0;
    cache->enabled = true;
}

// The '\n' among the STL_CACHED_TEXT_BYTES bytes at s, or null.
static inline const char* NewlineNear(const char* s) {
#if KX_SSE2
    const __m128i newline = _mm_set1_epi8('\n');
    uint64_t ends = 0;
    for (int i = 0; i < STL_CACHED_TEXT_BYTES / 16; ++i) {
        const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16 * i));
        ends |= uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(text, newline)))) << (16 * i);
    }
    return ends != 0 ? s + LowestBit64(ends) : nullptr;
#else
    return static_cast<const char*>(memchr(s, '\n', STL_CACHED_TEXT_BYTES));
#endif
}

// Whether the first `length` (< STL_CACHED_TEXT_BYTES) bytes at a and b agree;
// STL_CACHED_TEXT_BYTES bytes are loaded from both.
static inline bool SameText(const char* a, const char* b, unsigned length) {
#if KX_SSE2
    uint64_t same = 0;
    for (int i = 0; i < STL_CACHED_TEXT_BYTES / 16; ++i) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 16 * i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 16 * i));
        same |= uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)))) << (16 * i);
    }
    const uint64_t counted = (uint64_t(1) << length) - 1;
    return (~same & counted) == 0;
#else
    return memcmp(a, b, length) == 0;
#endif
}

// Texts shorter than this are cheap to convert and not cached; from this length
// on, the four words hashed lie inside the text.
const unsigned STL_CACHED_TEXT_MIN = 24;

static inline StlCachedLine* CacheSlot(StlLineCache* cache, const char* text, unsigned length) {
    const uint64_t h = (LoadWord(text + 7) * 0x9E3779B97F4A7C15u) ^
                       (LoadWord(text + length / 2 - 4) * 0xC2B2AE3D27D4EB4Fu) ^
                       (LoadWord(text + length - 16) * 0x165667B19E3779F9u) ^ LoadWord(text + length - 8) ^ length;
    static_assert((STL_LINE_CACHE_SLOTS & (STL_LINE_CACHE_SLOTS - 1)) == 0, "a power of two");
    return &cache->slots[(h * 0xD6E8FEB86659FD93u) >> 52 & (STL_LINE_CACHE_SLOTS - 1)];
}

// After this many look-ups, a cache that found fewer than one line in eight
// again is switched off for the rest of the read (a file without shared corners
// would only pay for it).
const unsigned STL_CACHE_TRIAL_LOOKUPS = 8192;

static inline bool ScanCommonStlLine(const char* first, const char* p, const char* readable, StlCommonLine* line,
                                     StlLineCache* cache) {
    if (!EXACT_SHORT_PRODUCT || !WORDS_AT_ONCE || readable - p < STL_COMMON_LINE_ROOM || p - first < 16) {
        return false;
    }
    // The line must be one chunk, and every byte looked at must be loadable: the
    // scan below reads at most 32 bytes past the byte it stands on.
    const ptrdiff_t room = readable - p - 32;
    const char* const limit = p + (room < ptrdiff_t(STL_CHUNK_LENGTH) ? room : ptrdiff_t(STL_CHUNK_LENGTH));
    const char* s = SkipGaps(p, limit);
    if (s >= limit) {
        return false;
    }
    // A facet or vertex line seen before in this read is taken from the cache.
    StlCachedLine* slot = nullptr;   // to fill once the line is taken
    const char* const text = s;
    unsigned length = 0;
    if (cache != nullptr && cache->enabled && (*s == 'v' || *s == 'f') && readable - s >= STL_CACHED_TEXT_BYTES) {
        const char* newline = NewlineNear(s);
        length = newline != nullptr ? unsigned(newline - s) : 0;
        if (newline != nullptr && newline < limit && length >= STL_CACHED_TEXT_MIN) {
            slot = CacheSlot(cache, s, length);
            ++cache->lookups;
            if (slot->generation == cache->generation && slot->length == length && SameText(slot->text, s, length)) {
                ++cache->hits;
                line->kind = *s == 'v' ? StlLineKind::Vertex : StlLineKind::Facet;
                memcpy(line->values, slot->values, sizeof line->values);
                line->end = newline + 1;
                return true;
            }
            if (cache->lookups == STL_CACHE_TRIAL_LOOKUPS && cache->hits < STL_CACHE_TRIAL_LOOKUPS / 8) {
                cache->enabled = false;
            }
        }
    }
    int numbers;
    if (StartsWith(s, "vertex", 6) && IsGap(s[6])) {
        line->kind = StlLineKind::Vertex;
        s += 6;
        numbers = 3;
    } else if (StartsWith(s, "facet", 5) && IsGap(s[5])) {
        s = SkipGaps(s + 5, limit);
        if (!StartsWith(s, "normal", 6) || !IsGap(s[6])) {
            return false;
        }
        line->kind = StlLineKind::Facet;
        s += 6;
        numbers = 3;
    } else {
        line->kind = StlLineKind::Other;
        numbers = 0;
        if (StartsWith(s, "endloop", 7)) {
            s += 7;
        } else if (StartsWith(s, "endfacet", 8)) {
            s += 8;
        } else if (StartsWith(s, "outer", 5) && IsGap(s[5])) {
            s = SkipGaps(s + 5, limit);
            if (!StartsWith(s, "loop", 4)) {
                return false;
            }
            s += 4;
        } else {
            return false;
        }
    }
    // A line's numbers share their form: the "%e" one is tried on the first, and on
    // the others only when the first had it.
    bool exponentForm = true;
    for (int i = 0; i < numbers; ++i) {
        // At least one gap: the byte after a word or number is one.
        s = IsGap(s[0]) && (unsigned char)s[1] > ' ' ? s + 1 : SkipGaps(s, limit);
        if (s >= limit) {
            return false;
        }
        exponentForm = exponentForm && ParseExponentForm(s, &line->values[i], &s);
        if (!exponentForm && !ParseLineNumber(s, limit, readable, &line->values[i], &s)) {
            return false;
        }
    }
    // Trailing gaps and carriage returns; a byte of anything else sends the line to
    // the general scan, and so does a line longer than one chunk.
    while (s < limit && (IsGap(*s) || *s == '\r')) {
        ++s;
    }
    if (s >= limit || *s != '\n') {
        return false;
    }
    line->end = s + 1;
    if (slot != nullptr && numbers == 3) {
        memcpy(slot->text, text, STL_CACHED_TEXT_BYTES);
        memcpy(slot->values, line->values, sizeof slot->values);
        slot->length = length;
        slot->generation = cache->generation;
    }
    return true;
}

const char* ScanCommonStlLines(const char* first, const char* p, const char* stop, const char* readable,
                               StlLineCache* cache, StlLineSink* sink) {
    StlCommonLine line;
    while (p < stop && ScanCommonStlLine(first, p, readable, &line, cache)) {
        if (line.kind == StlLineKind::Facet && sink->facet < sink->facetLimit) {
            const int f = ++sink->facet;
            sink->normal[0][f] = line.values[0];
            sink->normal[1][f] = line.values[1];
            sink->normal[2][f] = line.values[2];
        } else if (line.kind == StlLineKind::Facet) {
            sink->facetPassedOver = true;
        } else if (line.kind == StlLineKind::Vertex && sink->vertexLine < sink->vertexLimit) {
            const int k = ++sink->vertexLine;
            sink->vertex[0][k] = line.values[0];
            sink->vertex[1][k] = line.values[1];
            sink->vertex[2][k] = line.values[2];
        }
        p = line.end;
    }
    return p;
}
