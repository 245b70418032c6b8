#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// GoogleTest would print these as containers of 2-byte objects. The printers
// live in the global namespace, Qt's, so that argument-dependent lookup finds
// them; a test file must see them before it compares such values.
void PrintTo(const QString& value, std::ostream* out);
void PrintTo(const QByteArray& value, std::ostream* out);
