/*
 * Makes GoogleTest show a QString as quoted text and a QByteArray the way it shows a std::string.
 */
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <string>

void PrintTo(const QString& value, std::ostream* out)
{
    *out << '"' << value.toStdString() << '"';
}

void PrintTo(const QByteArray& value, std::ostream* out)
{
    *out << ::testing::PrintToString(std::string(value.constData(), static_cast<size_t>(value.size())));
}
