/*
 * Splits styled lines into what is shown, and cleans text bound for a styled line or an HTML page.
 * ShowLine reads the first character as the style and sends link lines through LinkLabelText and
 * the rest through StyleFont.
 */
#include "core/StyledText.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

struct CHtmlEntity {
    char ch;
    const char* entity;
};

constexpr CHtmlEntity HTML_ENTITIES[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}};

}  // namespace

int StyleFont(char c) { return c >= '1' && c <= '9' ? c - '0' : 0; }

// With § as the link mark, "§12$Smith§" leaves "Smith§" after the dollar, then "Smith".
CString LinkLabelText(const CString& text) {
    const int dollar = text.Find(kLinkLabelMark);
    CString rest = dollar < 0 ? CString() : text.Mid(dollar + 1);
    const int mark = rest.Find(kLinkMark);
    if (mark >= 0) rest.Delete(mark);
    return rest;
}

CString StripLinkMark(CString text) {
    const auto dropped = IsStrippedFromNames;
    const std::string& all = text.str();
    // Names and texts rarely hold either: most are kept whole.
    const auto first = std::find_if(all.begin(), all.end(), dropped);
    if (first == all.end()) return text;
    std::string kept(all.begin(), first);
    kept.reserve(all.size());
    std::copy_if(first, all.end(), std::back_inserter(kept), [&](char c) { return !dropped(c); });
    return CString(std::move(kept));
}

CShownLine ShowLine(const char* piece) {
    const bool empty = *piece == '\0';
    CString text(empty ? " " : piece);
    // "1Hi\n" becomes "1Hi ", shown as "Hi " in font 1. This comes before the style test, so a
    // lone "~" without a line end turns into a blank and gives no rule.
    if (!empty) text.SetAt(text.GetLength() - 1, ' ');

    CShownLine line;
    const char c = text[0];
    if (c == kRuleMark) {
        line.m_rule = true;
    } else if (c == kLinkMark) {
        line.m_text = LinkLabelText(text);
    } else {
        line.m_font = StyleFont(c);
        line.m_text = line.m_font != 0 ? text.Mid(1) : text;
    }
    return line;
}

CString EscapeHtml(const CString& text) {
    CString escaped;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        const CHtmlEntity* entity = nullptr;
        // Each source character is looked up once and the output is never rescanned, so "<" gives
        // "&lt;" and not "&amp;lt;".
        for (const CHtmlEntity& e : HTML_ENTITIES)
            if (e.ch == c) entity = &e;
        if (entity)
            escaped += entity->entity;
        else
            escaped += c;
    }
    return escaped;
}
