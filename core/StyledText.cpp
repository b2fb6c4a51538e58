#include "core/StyledText.h"

namespace {

struct CHtmlEntity {
    char ch;
    const char* entity;
};

constexpr CHtmlEntity HTML_ENTITIES[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}};

}  // namespace

int StyleFont(char c) { return c >= '1' && c <= '9' ? c - '0' : 0; }

CString LinkLabelText(const CString& text) {
    const int dollar = text.Find(kLinkLabelMark);
    CString rest = dollar < 0 ? CString() : text.Mid(dollar + 1);
    const int mark = rest.Find(kLinkMark);
    if (mark >= 0) rest.Delete(mark);
    return rest;
}

CString StripLinkMark(const CString& text) {
    CString kept;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c != kLinkMark && static_cast<unsigned char>(c) >= 0x20) kept += c;
    }
    return kept;
}

CShownLine ShowLine(const char* piece) {
    const bool empty = *piece == '\0';
    CString text(empty ? " " : piece);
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
        for (const CHtmlEntity& e : HTML_ENTITIES)
            if (e.ch == c) entity = &e;
        if (entity)
            escaped += entity->entity;
        else
            escaped += c;
    }
    return escaped;
}
