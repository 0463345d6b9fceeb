#pragma once

#include <QString>
#include <ostream>

// Lets a failed expectation on a QString show its text rather than its bytes.
inline void PrintTo(const QString& strText, std::ostream* pOut)
{
    *pOut << '"' << strText.toStdString() << '"';
}
