// The code pages of MultiByteToWideChar and WideCharToMultiByte (codepage.cpp).
#pragma once

#include <string>

namespace winx {

// UTF-8 to code points; a byte that begins no valid sequence stands for itself
// as its Windows-1252 character.
std::wstring WideOfUtf8(const std::string& utf8);
std::string Utf8OfWide(const std::wstring& wide);   // U+FFFD for what is no code point
// The valid UTF-8 sequence at `at` (of `left` bytes): its length and code point; 0 for none.
size_t Utf8SequenceAt(const unsigned char* at, size_t left, unsigned* codePoint);
void AppendUtf8(unsigned codePoint, std::string& out);
// How many bytes at `at` make one invalid unit: the longest start of a sequence
// that does not go on (at least the first byte).
size_t InvalidUtf8Run(const unsigned char* at, size_t left);

}   // namespace winx
