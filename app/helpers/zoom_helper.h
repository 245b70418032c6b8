#pragma once

#include <QString>
#include <QUrl>

// Joins a live class's meeting in the desktop's meeting app. Its links carry
// each value percent-encoded, so a password or a name holding "&", "=" or
// spaces can neither cut a link short nor add a field to it.
class ZoomHelper final {
public:
    ZoomHelper() = delete;

    // The meeting app's join link: its URL scheme, its join host and path,
    // "confno" the meeting number and "pwd" the password.
    [[nodiscard]] static QUrl joinLink(const QString& meetingNumber, const QString& password);
    // The hosted meeting page that joins inside the app: "meetingNumber",
    // "password" and "userName" (trimmed), in that order.
    [[nodiscard]] static QUrl meetingPageLink(const QString& meetingNumber, const QString& password,
                                              const QString& userName);

    // Deciphers the meeting id and the password as the server sends them
    // and hands the join link to the desktop; when the desktop refuses it or
    // has nothing to open it with, the meeting app's store page goes out
    // instead. A field that does not decipher opens nothing and is logged.
    static void openZoomMeeting(const QString& meetingId, const QString& password);
};
