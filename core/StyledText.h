#pragma once
#include "platform/String.h"

// The line format of every report, news file, log and history list. The first character of a
// line is its style: "1".."9" a font, "~" a rule, the link mark a link line, a blank plain text.
constexpr char kLinkMark = '\xA7';
constexpr char kRuleMark = '~';
constexpr char kLinkLabelMark = '$';

// The font of a style character "1".."9", or 0 for any other character.
int StyleFont(char c);

// A line as the screen and the printer show it.
struct CShownLine {
    bool m_rule = false;   // "~": a rule stands in place of the text
    int m_font = 0;        // the style's font, 0 when the line names none
    CString m_text;        // the text without its style character
};

// A piece of a page as read: its last character is taken for its line end and shown as a
// blank (so a piece cut from a long line loses its last character on screen, as it always
// has); an empty piece shows one blank. The style is tested before a font digit is removed,
// so a digit followed by "~" or the link mark is a plain line in that font.
CShownLine ShowLine(const char* piece);

// A link line without its markup: everything up to and including the first "$" (all of it
// when there is none), then the first link mark that remains.
CString LinkLabelText(const CString& text);

// A name or club from outside (another copy's exchange file, an editor) made safe to stand in a
// styled line: without link marks and control characters it can neither open a link nor start
// a line of its own.
CString StripLinkMark(CString text);
// A character StripLinkMark leaves out.
constexpr bool IsStrippedFromNames(char c) { return c == kLinkMark || static_cast<unsigned char>(c) < 0x20; }

// Windows-1252 text made safe inside an HTML page: & < > and " become entities.
CString EscapeHtml(const CString& text);
