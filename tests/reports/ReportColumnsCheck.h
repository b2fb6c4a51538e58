#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StyledText.h"

// Where the columns of a table line end as the viewer shows it: the last position of every
// run of non-blank characters after the first `skip` visible characters (the name column).
// Header brackets do not count.
inline std::vector<int> ColumnEnds(const std::string& line, int skip) {
    std::string shown = line;
    if (!shown.empty() && shown[0] == kLinkMark) shown = std::string(LinkLabelText(CString(shown)));
    else if (!shown.empty()) shown = shown.substr(1);   // the style character
    for (char& c : shown)
        if (c == '(' || c == ')') c = ' ';
    std::vector<int> ends;
    for (int i = skip; i < static_cast<int>(shown.size()); ++i) {
        const bool end = shown[i] != ' ' && (i + 1 == static_cast<int>(shown.size()) || shown[i + 1] == ' ');
        if (end) ends.push_back(i);
    }
    return ends;
}

// Every value of the row ends where the label of its column ends in the header, but for the
// columns (counted from 0 after the name) whose label the table itself sets apart.
inline void ExpectUnderHeader(const std::string& header, const std::string& row, int nameWidth,
                              const std::vector<size_t>& setApart = {}) {
    std::vector<int> rowEnds = ColumnEnds(row, nameWidth);
    std::vector<int> headerEnds = ColumnEnds(header, nameWidth);
    for (size_t column : setApart) {
        if (column < rowEnds.size()) rowEnds[column] = -1;
        if (column < headerEnds.size()) headerEnds[column] = -1;
    }
    EXPECT_EQ(rowEnds, headerEnds) << header << "\n" << row;
}

// The lines of a text.
inline std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}
