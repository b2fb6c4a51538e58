/*
 * Wraps a std::string in an interface of int lengths and positions. Constructors, assignment,
 * joining and comparison take a null C string as empty text. The text lives in m_text, the single
 * field, which owns the bytes. Conversion to const char* is implicit, so a CString can be handed
 * straight to methods such as Find or Compare and to C functions. Joining goes through Joined for
 * lasting operands and through += when the left one is a temporary.
 */
#pragma once
#include <compare>
#include <string>
#include <string_view>
#include <cstddef>
#include <utility>

// Single-byte (Windows-1252) text with the operations the game uses.
class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    // Takes exactly length bytes, zero bytes included, so text must have that many; a negative
    // length counts as 0.
    CString(const char* text, int length) : m_text(text ? std::string(text, length > 0 ? length : 0) : std::string()) {}
    CString(const std::string& text) : m_text(text) {}
    CString(std::string&& text) : m_text(std::move(text)) {}
    CString(char ch, int count = 1) : m_text(count > 0 ? count : 0, ch) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    // The index is not checked: it must be from 0 to the length, where the length itself reads a
    // zero byte.
    char GetAt(int index) const { return m_text[index]; }
    void SetAt(int index, char ch) { m_text[index] = ch; }
    char operator[](int index) const { return m_text[index]; }
    // The pointer belongs to this string and lasts until the string is changed or destroyed.
    operator const char*() const { return m_text.c_str(); }
    const char* c_str() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    CString& operator=(const char* text) { m_text = text ? text : ""; return *this; }
    CString& operator+=(const CString& other) { m_text += other.m_text; return *this; }
    CString& operator+=(const char* text) { if (text) m_text += text; return *this; }
    CString& operator+=(char ch) { m_text += ch; return *this; }
    CString& Append(std::string_view text) { m_text += text; return *this; }

    // A chain of + appends into the one string the chain started, and the result is moved out,
    // never copied.
    friend CString operator+(const CString& a, const CString& b) { return Joined(a.m_text, b.m_text); }
    friend CString operator+(const CString& a, const char* b) { return Joined(a.m_text, Piece(b)); }
    // The character is wrapped as a view of length 1, which needs no terminator and lives until
    // Joined returns.
    friend CString operator+(const CString& a, char b) { return Joined(a.m_text, {&b, 1}); }
    friend CString operator+(CString&& a, const CString& b) { return std::move(a += b); }
    friend CString operator+(CString&& a, const char* b) { return std::move(a += b); }
    friend CString operator+(CString&& a, char b) { return std::move(a += b); }
    friend CString operator+(const char* a, const CString& b) { return Joined(Piece(a), b.m_text); }
    friend CString operator+(char a, const CString& b) { return Joined({&a, 1}, b.m_text); }
    // Compares whole lengths, so texts that differ only after a zero byte are unequal here though
    // Compare gives 0.
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_text != b.m_text; }
    friend bool operator!=(const CString& a, const char* b) { return a.m_text != (b ? b : ""); }
    // Ordered by their bytes, as strcmp; against a C string likewise (a null one is empty). Without
    // these, <, <=, > and >= would convert both sides to pointers and compare where the texts lie.
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_text <=> b.m_text; }
    friend std::strong_ordering operator<=>(const CString& a, const char* b) { return a.m_text <=> std::string_view(b ? b : ""); }

    // Byte-wise comparison as strcmp: <0, 0, >0.
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    int Find(char ch, int start = 0) const;
    int Find(const char* text, int start = 0) const;
    int ReverseFind(char ch) const;
    void MakeUpper();
    void MakeLower();
    void TrimLeft();
    void TrimRight();
    void Trim() { TrimLeft(); TrimRight(); }
    int Replace(char from, char to);
    int Replace(const char* from, const char* to);
    void Insert(int index, const char* text);
    void Delete(int index, int count = 1);
    // The attribute counts the implicit this as 1, so the format is argument 2 and the values
    // start at 3. A CString among the values is not converted; pass its c_str() for %s.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    // A null text joins as an empty one.
    static std::string_view Piece(const char* text) { return text ? std::string_view(text) : std::string_view(); }
    static CString Joined(std::string_view first, std::string_view second) {
        CString joined;
        // Reserving the full size first leaves room for both pieces, so the appends do not
        // reallocate.
        joined.m_text.reserve(first.size() + second.size());
        joined.m_text.append(first).append(second);
        return joined;
    }

    std::string m_text;
};
