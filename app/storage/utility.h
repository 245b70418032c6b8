#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// Device answers and small formatting rules that callers need without caring
// about the platform. On this desktop platform the device answers are fixed.
class Utility final {
public:
    // The device id sent with sign-in requests: always empty here.
    [[nodiscard]] QCoro::Task<QString> getDeviceId() const;

    // The dot-separated parts joined and read as a decimal integer ("1.2.3" ->
    // 123, "2.10.0" -> 2100); 0 for none, a blank text or anything that is
    // not a whole number within 64 bits. Every version comparison in the app
    // compares these integers.
    [[nodiscard]] static qint64 versionCodeAsInt(const std::optional<QString>& version);

    // Always true here: PDFs are shown inside the app.
    [[nodiscard]] static QCoro::Task<bool> canRenderPdf();
    // Always false here.
    [[nodiscard]] static QCoro::Task<bool> isIpad();

    // Answer-option labels in bijective base 26: 1 -> "A", 26 -> "Z",
    // 27 -> "AA". Throws std::out_of_range ("Invalid value") below 1.
    [[nodiscard]] static QString indexToLetters(qint64 index);
};
