/*
 * Turns a tap on a free-class card into a page opened through moveTo. Each action first deciphers
 * its link with decipheredLink and stops when that gives nothing; the plain link then decides
 * between the in-app browser, the YouTube player, the recorded player and the PDF viewer. No state
 * is kept between calls: the item's data and the context widget come in as arguments.
 */
#include "app/screens/free_courses/free_course_actions.h"

#include "app/config/screen_factories.h"
#include "app/helpers/cipher_error.h"
#include "app/helpers/page_route.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/helpers/ui_helper_youtube.h"
#include "app/models/courses/free_course_live_upcoming_data.h"
#include "app/models/courses/free_course_recorded_data.h"
#include "app/models/video/video_player_model.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer_properties.h"
#include "app/screens/my_web_view/my_web_view.h"

#include <QVariant>

namespace free_course_actions {
namespace {

// Joins the two steps the player screens share: the factory makes the screen for the id, then
// moveTo shows it. The arguments are positional, so their order is part of the contract with the
// screen behind the id.
void open(const QWidget* context, ScreenId id, QVariantList arguments)
{
    moveTo(context, ScreenFactories::shared().make({id, std::move(arguments)}));
}

// A Vimeo page in the in-app browser, any other video in the YouTube player.
void watchVideoPage(const QWidget* context, const QString& link, const QString& title)
{
    if (isVimeoLink(link)) {
        moveTo(context, new MyWebView({.url = link, .showAppBar = true, .sideInset = 0}));
        return;
    }
    open(context, ScreenId::PlayerOneYoutube, {link, title});
}

} // namespace

std::optional<QString> decipheredLink(const QString& link)
{
    // Only a CipherError becomes nullopt; other exceptions go on to the caller.
    try {
        return Security::decrypt(link);
    } catch (const CipherError&) {
        return std::nullopt;
    }
}

bool isVimeoLink(const QString& link)
{
    // Matches anywhere in the text and in either case, so a subdomain or capitals still count.
    return link.contains(QStringLiteral("vimeo.com"), Qt::CaseInsensitive);
}

QString cardPicture(const QString& thumbnail, const QString& fileLink)
{
    if (!UIHelper::isStringNOE(thumbnail))
        return thumbnail;
    // A link that does not decipher becomes an empty string here, so getThumbnail is still called
    // and chooses the result.
    return UIHelper::getThumbnail(decipheredLink(fileLink).value_or(QString()));
}

void watchLive(const QWidget* context, const FreeCourseLiveUpcomingData& item)
{
    if (const std::optional<QString> link = decipheredLink(item.fileLink))
        watchVideoPage(context, *link, item.title);
}

void watchRecorded(const QWidget* context, const FreeCourseRecordedData& item)
{
    // Three outcomes: a link that does not decipher ends the tap, one that deciphers to blank
    // falls back to the hosted file in downloadLink, and one with text plays as a video page. The
    // fallback is therefore not tried for an undecipherable link.
    const std::optional<QString> link = decipheredLink(item.fileLink);
    if (!link)
        return;
    if (UIHelper::isStringNOE(*link)) {
        const std::optional<QString> file = decipheredLink(item.downloadLink);
        if (!file)
            return;
        // A bare video of the id, the link and the title, framed 16:9: no
        // picture, course or content item.
        const VideoPlayerModel video{.id = item.id, .url = *file, .title = item.title};
        open(context, ScreenId::RecordedVideoPlayer, {QVariant::fromValue(video), false, false});
        return;
    }
    watchVideoPage(context, *link, item.title);
}

void viewPdf(const QWidget* context, const PdfToView& pdf)
{
    const std::optional<QString> link = decipheredLink(pdf.ypdfLink);
    if (!link)
        return;
    // The download grouping: the item's picture, its title as the name and
    // its id as the kind.
    moveTo(context, ScreenFactories::shared().make(pdfViewerRequest(
                        {.courseWiseDownloadData =
                             CourseWiseDownloadData{.thumbnail = pdf.thumbnail, .type = pdf.id, .name = pdf.title},
                         .title = pdf.title,
                         .id = pdf.id,
                         .link = *link,
                         .saveFlag = pdf.saveFlag})));
}

} // namespace free_course_actions
