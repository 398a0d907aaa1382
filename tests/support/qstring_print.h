#pragma once
// Readable QStrings in GoogleTest's failure messages.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
