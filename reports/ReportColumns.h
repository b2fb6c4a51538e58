#pragma once
#include <cstddef>
#include <span>

#include "core/Helpers.h"
#include "reports/ReportFile.h"

// One column of a report table: the text of its value in a row, right-aligned in its width,
// and the separator written after it. A value wider than its column is never cut: it pushes
// the rest of its row to the right.
template <class Source>
struct CReportColumn {
    CString (*m_text)(const Source& source);
    int m_width;
    const char* m_separator = " ";
};

template <class Source>
void AppendColumns(CString& row, const Source& source, std::span<const CReportColumn<Source>> columns) {
    for (const CReportColumn<Source>& column : columns) {
        row += PadLeft(column.m_text(source), column.m_width);
        row += column.m_separator;
    }
}

template <class Source, std::size_t N>
void AppendColumns(CString& row, const Source& source, const CReportColumn<Source> (&columns)[N]) {
    AppendColumns(row, source, std::span<const CReportColumn<Source>>(columns));
}

// The texts of the columns, named by the member they print: a count, a rate with its
// decimals, a fraction printed as a percentage, innings with their outs.
namespace columns {

template <class Member>
struct MemberOf;
template <class Class, class Value>
struct MemberOf<Value Class::*> {
    using Type = Class;
};
template <auto Member>
using SourceOf = typename MemberOf<decltype(Member)>::Type;

template <auto Member>
CString Count(const SourceOf<Member>& source) {
    return IntToText(static_cast<int>(source.*Member));
}

template <auto Member, int Decimals>
CString Rate(const SourceOf<Member>& source) {
    return RateText(source.*Member, Decimals);
}

template <auto Member, int Decimals>
CString Percent(const SourceOf<Member>& source) {
    return RateText(source.*Member * 100.0, Decimals);
}

template <auto Innings, auto Outs>
CString InningsOf(const SourceOf<Innings>& source) {
    return InningsText(source.*Innings, source.*Outs);
}

}  // namespace columns
