#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// Device answers and small formatting rules that callers need without caring
// about the platform.
class Utility final {
public:
    // This installation's device id, sent with sign-in and code requests and
    // written to the account's single-device node: 32 lower-case hex digits,
    // made at random on first use and kept in its own file beside the app's
    // data, outside the preferences, so that a logout does not change it and
    // the single-device watch can tell this device's own sign-in from another
    // one. When the file cannot be written, the id made lasts for the run.
    [[nodiscard]] QCoro::Task<QString> getDeviceId() const;
    // Where the device id is kept, instead of the app data folder; drops the
    // id read so far.
    static void useDeviceIdFileForTesting(const QString& path);

    // The dot-separated parts joined and read as a decimal integer ("1.2.3" ->
    // 123, "2.10.0" -> 2100); 0 for none, a blank text or anything that is
    // not a whole number within 64 bits. Only for the version header the
    // server reads; versions are compared with compareVersions.
    [[nodiscard]] static qint64 versionCodeAsInt(const std::optional<QString>& version);

    // The parts of a version such as "1.10.2": one or more groups of digits
    // separated by dots, surrounding blanks ignored; none for anything else
    // (a blank text, "1..2", "1.0-beta", a part beyond 64 bits).
    [[nodiscard]] static std::optional<QList<quint64>> versionParts(const QString& version);
    // Negative, zero or positive as `a` is older than, the same as or newer
    // than `b`, part by part from the left, a missing part counting as 0
    // (1.10 is newer than 1.9.2, and 1.2 is 1.2.0); none when either is not
    // a version.
    [[nodiscard]] static std::optional<int> compareVersions(const QString& a, const QString& b);

    // Always true here: PDFs are shown inside the app.
    [[nodiscard]] static QCoro::Task<bool> canRenderPdf();
    // Always false here.
    [[nodiscard]] static QCoro::Task<bool> isIpad();

    // Answer-option labels in bijective base 26: 1 -> "A", 26 -> "Z",
    // 27 -> "AA". Throws std::out_of_range ("Invalid value") below 1.
    [[nodiscard]] static QString indexToLetters(qint64 index);
};
