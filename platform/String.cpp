/*
 * Carries out the searching, cutting, trimming and editing of CString on the one std::string it
 * holds. Positions and counts are ints: where a method takes a start, a negative one counts as 0,
 * and the searches turn npos into -1. Left, Right and Mid return new strings, while the case,
 * trim, replace, insert, delete and format methods change the string in place.
 */
#include "platform/String.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <vector>

// A null text compares as an empty one. The comparison stops at the first zero byte, even if the
// string holds more after it.
int CString::Compare(const char* text) const { return std::strcmp(m_text.c_str(), text ? text : ""); }

int CString::CompareNoCase(const char* text) const { return strcasecmp(m_text.c_str(), text ? text : ""); }

CString CString::Left(int count) const {
    if (count <= 0) return CString();
    return CString(m_text.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
    if (count <= 0) return CString();
    // Returned whole here, since the subtraction below would wrap below zero for a larger count.
    if (count >= GetLength()) return *this;
    return CString(m_text.substr(m_text.size() - static_cast<size_t>(count)));
}

CString CString::Mid(int first) const {
    if (first < 0) first = 0;
    if (first >= GetLength()) return CString();
    return CString(m_text.substr(static_cast<size_t>(first)));
}

CString CString::Mid(int first, int count) const {
    if (first < 0) first = 0;
    if (first >= GetLength() || count <= 0) return CString();
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

int CString::Find(char ch, int start) const {
    if (start < 0) start = 0;
    size_t pos = m_text.find(ch, static_cast<size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* text, int start) const {
    if (start < 0) start = 0;
    if (!text) return -1;
    size_t pos = m_text.find(text, static_cast<size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const {
    size_t pos = m_text.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

// Case conversion touches ASCII letters only, so Windows-1252 bytes above 127 stay as they are.
void CString::MakeUpper() {
    for (char& c : m_text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

void CString::MakeLower() {
    for (char& c : m_text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

void CString::TrimLeft() {
    size_t i = 0;
    while (i < m_text.size() && IsBlank(m_text[i])) ++i;
    m_text.erase(0, i);
}

void CString::TrimRight() {
    while (!m_text.empty() && IsBlank(m_text.back())) m_text.pop_back();
}

int CString::Replace(char from, char to) {
    int count = 0;
    for (char& c : m_text)
        if (c == from) { c = to; ++count; }
    return count;
}

int CString::Replace(const char* from, const char* to) {
    // An empty search text matches at every position, so the loop below would not end.
    if (!from || !*from) return 0;
    std::string replacement = to ? to : "";
    size_t fromLength = std::strlen(from);
    int count = 0;
    size_t pos = 0;
    while ((pos = m_text.find(from, pos)) != std::string::npos) {
        m_text.replace(pos, fromLength, replacement);
        // Searching goes on after the inserted text, so replacing "a" with "aa" in "aba" gives
        // "aabaa" and stops after 2.
        pos += replacement.size();
        ++count;
    }
    return count;
}

void CString::Insert(int index, const char* text) {
    if (!text) return;
    if (index < 0) index = 0;
    if (index > GetLength()) index = GetLength();
    m_text.insert(static_cast<size_t>(index), text);
}

void CString::Delete(int index, int count) {
    if (index < 0 || index >= GetLength() || count <= 0) return;
    m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring uses up an argument list, so the first vsnprintf gets a copy and args stays fresh
    // for the second.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // One byte more for the terminating zero. A failed measurement is negative and ends as an
    // empty string. The arguments may point into this string, as it changes only at the end.
    std::vector<char> buffer(static_cast<size_t>(length > 0 ? length : 0) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    m_text.assign(buffer.data(), static_cast<size_t>(length > 0 ? length : 0));
}
