/*
 * Builds the two meeting links through linkWithQuery() and opens the join link for enciphered
 * meeting data. openZoomMeeting() deciphers both fields first, since joinLink() takes plain
 * values, then tries the desktop and falls back to the store page.
 */
#include "app/helpers/zoom_helper.h"

#include "app/helpers/link_with_query.h"
#include "app/helpers/security.h"
#include "config/build_settings.h"
#include "config/runtime_settings.h"
#include "platform/os/url_opener.h"

#include <QLoggingCategory>

#include <exception>

namespace {

Q_LOGGING_CATEGORY(zoomHelperLog, "lindmar.zoom")

} // namespace

QUrl ZoomHelper::joinLink(const QString& meetingNumber, const QString& password)
{
    const QString base = QString::fromUtf8(settings::kMeetingUrlScheme) + QStringLiteral("://") +
                         QString::fromUtf8(settings::kMeetingJoinHost) + QStringLiteral("/join");
    return QUrl(linkWithQuery(base, {{QStringLiteral("confno"), meetingNumber}, {QStringLiteral("pwd"), password}}));
}

QUrl ZoomHelper::meetingPageLink(const QString& meetingNumber, const QString& password, const QString& userName)
{
    return QUrl(linkWithQuery(settings::meetingWebPageUrl(), {{QStringLiteral("meetingNumber"), meetingNumber},
                                                              {QStringLiteral("password"), password},
                                                              {QStringLiteral("userName"), userName.trimmed()}}));
}

void ZoomHelper::openZoomMeeting(const QString& meetingId, const QString& password)
{
    // Declared outside the try block, so that the link outlives it and the opening below is not
    // covered by the handler.
    QUrl link;
    try {
        link = joinLink(Security::decrypt(meetingId), Security::decrypt(password));
    } catch (const std::exception& error) {
        qCWarning(zoomHelperLog) << "The meeting's id or password does not decipher:" << error.what();
        return;
    }
    // The second result is dropped on purpose: after the store page there is nothing else to fall
    // back to.
    if (!os::openUrl(link))
        (void)os::openUrl(QUrl(QString::fromUtf8(settings::kMeetingAppStorePage)));
}
