/*
 * Plays a course recording inside a web view and surrounds it with the title, action chips,
 * chapters or comments, and PDFs. build() puts a view-limit gate under the app bar; the gate's
 * builder calls watchPage(), which creates the web view and the panel below it. The video is
 * reached only through scripts run in the page, so positions come back asynchronously and may not
 * come at all. m_isFullScreen drives the layout, the tap guards and the toggle, and
 * applyFullScreen() turns it into visible changes. Destroying the screen reports the watch time
 * and last position, which is why the web view briefly outlives it.
 */
#include "app/screens/players/zel_recorded_player.h"

#include "app/blocs/pdf_on_player/pdf_on_player_bloc.h"
#include "app/blocs/recorded_player/recorded_player_bloc.h"
#include "app/config/screen_factories.h"
#include "app/helpers/asset_helper_widgets.h"
#include "app/helpers/download_helper.h"
#include "app/helpers/download_list.h"
#include "app/helpers/page_route.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_full_screen.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/helpers/ui_helper_orientation.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/video/video_timestamp_model.h"
#include "app/screens/common_comments_screen/common_comments_screen.h"
#include "app/screens/players/full_screen_back.h"
#include "app/screens/players/general_video_player.h"
#include "app/screens/players/player_panel_parts.h"
#include "app/screens/players/view_limit_gate.h"
#include "app/storage/local_repo.h"
#include "app/ui/common_app_bar.h"
#include "app/ui/loading.h"
#include "app/ui/ratio_box.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/video_qualities_popup.h"
#include "app/ui/video_timestamp.h"
#include "app/ui/watermark.h"
#include "app/web/web_library.h"
#include "platform/player/system_ui.h"
#include "platform/player/video_icon_button.h"
#include "toolkit/async/detach.h"
#include "toolkit/media/media_query.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>

namespace {

using namespace std::chrono_literals;
using player::DeviceOrientation;
using player::SystemUi;
using player_panel::recordText;

constexpr char32_t kZelFullScreenIcon = 0xe5d0;
constexpr int kZelFullScreenIconSize = 24;
constexpr int kZelTabletMargin = 18;
constexpr int kZelAttachmentsGap = 20;
constexpr int kZelTitleIndent = 15;
constexpr int kZelRowMargin = 10;
constexpr int kZelSummaryLift = 50;
constexpr QSizeF kZelDesktopWindow(1440, 900);
// How long the position script of a closed player may take.
constexpr auto kZelClosingWait = 2s;

// Takes the first video element of the top document. A result of 0 can mean a video at its start
// or a page with no video element, and callers cannot tell the two apart.
const QString kZelPositionScript = QStringLiteral(
    "(function () { var video = document.querySelector('video'); return video ? video.currentTime : 0; })()");

// The argument is an integer, so it goes into the script without quoting; 90 gives
// "video.currentTime = 90". On a page without a video element the script does nothing.
QString zelSeekScript(qint64 seconds)
{
    return QStringLiteral("(function () { var video = document.querySelector('video');"
                          " if (video) { video.currentTime = %1; } })()")
        .arg(seconds);
}

// An invisible box that takes the taps meant for the page's corner controls.
QWidget* zelTapGuard(const QString& name)
{
    // A plain QWidget ignores mouse events, so they travel on to its parent, the frame, and not to
    // the web view, which is only a sibling lying underneath. The size is set later by
    // sizeTapGuard().
    auto* guard = new QWidget;
    guard->setObjectName(name);
    guard->setAttribute(Qt::WA_NoSystemBackground);
    return guard;
}

} // namespace

// The mobile test comes first, then both window sides must reach 1440x900 for desktop. A 1600x800
// window that is not mobile therefore counts as a tablet, because its height falls short.
ZelRecordedPlayer::ScreenClass ZelRecordedPlayer::screenClassOf(QSizeF window)
{
    const tk::MediaQueryData media{.size = window};
    if (media.screenType() == tk::ScreenType::Mobile)
        return ScreenClass::phone;
    if (window.width() >= kZelDesktopWindow.width() && window.height() >= kZelDesktopWindow.height())
        return ScreenClass::desktop;
    return ScreenClass::tablet;
}

// Desktop windows get false whatever the current state, so there the toggle takes the exit path
// each time.
bool ZelRecordedPlayer::shouldEnterFullScreen(ScreenClass screenClass, bool fullScreen)
{
    return screenClass != ScreenClass::desktop && !fullScreen;
}

// Turns a script result into whole seconds, cut towards zero: "83.7" becomes "83". A missing
// result gives an empty string, and text that is not a finite number is passed on unchanged for
// closingPosition() to judge.
QString ZelRecordedPlayer::positionText(const std::optional<QString>& result)
{
    if (!result)
        return QString();
    bool number = false;
    const double seconds = result->toDouble(&number);
    return number && std::isfinite(seconds) ? QString::number(qint64(std::trunc(seconds))) : *result;
}

// Parses a position for the closing report, trying a whole number first so that it never passes
// through a double. " 83 " gives 83 with "83" reported, and "83.7" gives the same pair after
// truncation. Blank text gives nullopt silently, while text that is no finite number also logs a
// warning.
std::optional<ZelRecordedPlayer::ClosingPosition> ZelRecordedPlayer::closingPosition(const QString& position)
{
    const QString trimmed = position.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool whole = false;
    const qint64 seconds = trimmed.toLongLong(&whole);
    if (whole)
        return ClosingPosition{.seconds = seconds, .reported = trimmed};
    bool decimal = false;
    const double value = trimmed.toDouble(&decimal);
    if (!decimal || !std::isfinite(value)) {
        qWarning().noquote() << QStringLiteral("Error parsing time value: ") + trimmed +
                                    QStringLiteral(" is no number");
        return std::nullopt;
    }
    const auto truncated = qint64(std::trunc(value));
    return ClosingPosition{.seconds = truncated, .reported = QString::number(truncated)};
}

// Returns the link that can be downloaded without asking the user. Types 3 and 4 use their
// encrypted links: exactly one is decrypted and returned, while two or more give nullopt, which
// tells the caller to offer a choice. Other types, and these two when the list is empty, fall back
// to the plain download link.
std::optional<QString> ZelRecordedPlayer::directDownloadLink(const CourseRecordData& record)
{
    const QString type = recordText(record.recordingType);
    QString link;
    if ((type == u"3" || type == u"4") && !record.encryptedLinks.isEmpty()) {
        if (record.encryptedLinks.size() > 1)
            return std::nullopt;
        link = Security::decrypt(record.encryptedLinks.front().path);
    } else {
        link = recordText(record.downloadLink);
    }
    // Removes every occurrence of the text, not just a suffix: "a/b.m3u8?x=1" becomes "a/b?x=1".
    return link.remove(QStringLiteral(".m3u8"));
}

// The grouping is read from m_properties, not from the parameter, which has been moved from by
// then; m_properties must therefore stay declared before it. The watch clock starts here, so time
// spent waiting at the gate or for the page to load counts too.
ZelRecordedPlayer::ZelRecordedPlayer(Properties properties, QWidget* parent)
    : tk::Screen(parent),
      m_properties(std::move(properties)),
      m_screenId(RecordedPlayerBloc::nextScreenId()),
      m_startTime(tk::now()),
      m_courseWiseDownloadData(player_panel::downloadGrouping(m_properties.courseData))
{
    setObjectName(QStringLiteral("ZelRecordedPlayer"));
    leaveFullScreenOnBack(
        this, [this] { return m_isFullScreen; }, [this] { exitFullScreen(); });
}

ZelRecordedPlayer::~ZelRecordedPlayer()
{
    reportClose();
}

// Runs from the destructor, so nothing that finishes later may use this object. Full screen is
// left first, because overlays, orientation and window mode belong to the application and would
// otherwise stay as the player set them. Without a web view nothing was watched, and no report is
// made.
void ZelRecordedPlayer::reportClose()
{
    if (m_isFullScreen)
        exitFullScreen();
    if (!m_webView)
        return;
    // Taken now rather than in the callback, so the wait for the page's answer is not counted. It
    // is wall-clock time and includes pauses.
    const qint64 watchTime = m_startTime.secsTo(tk::now());
    // The page answers after the screen has gone: it waits, hidden, in the
    // window, and goes once it has answered (or with the window).
    QWidget* view = m_webView;
    view->hide();
    // Left as a descendant of this screen, the view would be deleted with it before the script
    // could answer. If the screen is itself the top-level window, the view is left without a
    // parent and the timer or the callback must delete it.
    view->setParent(window() != this ? window() : nullptr);
    const QPointer<QWidget> kept(view);
    // Bounds the wait when the page never answers. The view is the timer's context object, so the
    // timer lapses if the view is deleted earlier.
    QTimer::singleShot(kZelClosingWait, view, &QObject::deleteLater);
    // Captures copies of everything the report needs and not this, since the screen is gone when
    // the answer arrives.
    webLibrary().runScript(
        view, kZelPositionScript,
        [kept, watchTime, bloc = m_bloc, properties = m_properties,
         id = m_screenId](const std::optional<QString>& result) {
            if (kept)
                kept->deleteLater();
            // No result: the page or the window went first.
            const std::optional<ClosingPosition> position = closingPosition(positionText(result));
            if (!result || !position)
                return;
            // The position is kept locally even if the record lacks the ids the bloc event needs.
            // The event carries two different figures: a player open for five minutes with the
            // video at 83.7 seconds sends a watchTime of "300" and a currentPosition of "83".
            const CourseRecordData& record = properties.videoData;
            (void)LocalRepo().setVideoWatchTime(recordText(record.id), position->seconds);
            if (!bloc || record.courseId.is_null() || record.ytFlag.is_null())
                return;
            bloc->add(UpdateVideoWatchTime{
                .screenId = id,
                .courseId = recordText(record.courseId),
                .videoId = recordText(record.id),
                .ytFlag = recordText(record.ytFlag),
                .watchTime = QString::number(watchTime),
                .currentPosition = position->reported,
                .folderWiseCourse = properties.isFolderWise ? QStringLiteral("1") : QStringLiteral("0"),
                .videoData = record,
                .courseData = properties.courseData,
            });
        });
}

// The callback may run before this returns (no web view yet, with an empty string) or later, when
// the page answers. An empty string means the position is unknown.
void ZelRecordedPlayer::getCurrentPosition(std::function<void(QString)> done) const
{
    if (!m_webView) {
        done(QString());
        return;
    }
    webLibrary().runScript(
        m_webView, kZelPositionScript,
        [done = std::move(done)](const std::optional<QString>& result) { done(positionText(result)); });
}

void ZelRecordedPlayer::seekToTimestamp(qint64 seconds) const
{
    if (m_webView)
        webLibrary().runScript(m_webView, zelSeekScript(seconds), [](const std::optional<QString>&) {});
}

QWidget* ZelRecordedPlayer::build()
{
    // The blocs are looked up here and stored, because the gate, the panels and the closing report
    // all use them later.
    m_bloc = &tk::read<RecordedPlayerBloc>(this);
    m_pdfBloc = &tk::read<PdfOnPlayerBloc>(this);
    if (std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration())
        m_configuration = std::make_unique<const ConfigurationModel>(std::move(*configuration));
    const CourseRecordData& record = m_properties.videoData;
    // The limit is asked only when the configuration switches it on and the record has both ids
    // the request needs. With no stored configuration it is not asked.
    const bool ask = m_configuration && m_configuration->enableCheckVideoLimits && !record.courseId.is_null() &&
                     !record.ytFlag.is_null();

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_appBar = AssetHelper::commonAppBar();
    column->addWidget(m_appBar);
    column->addWidget(view_limit_gate::gate(this, *m_bloc,
                                            {.screenId = m_screenId,
                                             .ask = ask,
                                             .courseId = recordText(record.courseId),
                                             .liveCourseId = recordText(record.id),
                                             .ytFlag = recordText(record.ytFlag),
                                             .folderWiseCourse = m_properties.isFolderWise},
                                            [this](const QString&, QWidget* current) {
                                                // If the gate already shows the built area, that
                                                // same widget is returned. Calling watchPage() again
                                                // would create a second web view and load the page
                                                // afresh, losing the viewer's place.
                                                if (current && current == m_area)
                                                    return current;
                                                return watchPage();
                                            }),
                      1);
    m_page = page;
    return page;
}

// The column's item order matters: stretch 0, frame 1, attachments 2, stretch 3. applyFullScreen()
// addresses the two stretches by these indexes, so an item added or moved here means changing them
// there.
QWidget* ZelRecordedPlayer::watchPage()
{
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("zelPlayerArea"));
    area->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(0);
    column->addWidget(new AspectRatioBox(16.0 / 9.0, playerFrame()));
    m_attachments = attachments();
    column->addWidget(m_attachments, 1);
    column->addStretch(0);
    m_area = area;
    // Must follow the assignment of m_area, without which only the app bar would be updated. It
    // also gives the new area the right look if full screen is already on.
    applyFullScreen();
    return area;
}

// Stacks everything in one grid cell, where later widgets lie above earlier ones: web view, tap
// guards, full-screen button, loading cover, watermark. The button stays clickable because it is
// added after the right guard, and the cover hides it until loading ends.
QWidget* ZelRecordedPlayer::playerFrame()
{
    const CourseRecordData& record = m_properties.videoData;
    const QString playerUrl = recordText(record.videoPlayerUrl);
    const QString referer = GeneralVideoPlayer::mediaReferer();
    m_webView = webLibrary().makePlayerView({
        .address = QUrl(playerUrl + recordText(record.videoPlayerToken)),
        .headers = {{QByteArrayLiteral("Referer"), headerText(referer)}},
        .cookieName = recordText(record.cookieKey).toUtf8(),
        .cookieValue = recordText(record.cookieValue).toUtf8(),
        .cookieUrl = QUrl(playerUrl),
        .loadFinished =
            [self = QPointer(this)](bool ok) {
                if (!ok)
                    qWarning() << "ZelRecordedPlayer: the player page did not load";
                if (!self)
                    return;
                self->m_isLoading = false;
                if (self->m_cover)
                    self->m_cover->hide();
            },
    });
    m_webView->setObjectName(QStringLiteral("zelPlayerView"));

    auto* frame = new QWidget;
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_webView, 0, 0);
    m_guardLeft = zelTapGuard(QStringLiteral("zelTapGuardLeft"));
    m_guardRight = zelTapGuard(QStringLiteral("zelTapGuardRight"));
    grid->addWidget(m_guardLeft, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(m_guardRight, 0, 0, Qt::AlignRight | Qt::AlignTop);

    QToolButton* fullScreen =
        player::makeVideoIconButton(kZelFullScreenIcon, kZelFullScreenIconSize, Qt::white, nullptr);
    fullScreen->setObjectName(QStringLiteral("zelFullScreenButton"));
    fullScreen->setStyleSheet(QStringLiteral("QToolButton { background: rgba(128, 128, 128, 200); border-radius: 18px;"
                                             " min-width: 36px; min-height: 36px; }"));
    connect(fullScreen, &QToolButton::clicked, this, [this] { toggleFullScreen(); });
    auto* corner = new QWidget;
    auto* cornerLayout = new QVBoxLayout(corner);
    // Decided once, when the frame is built; a later resize across a class boundary does not move
    // the button.
    const bool tablet = screenClassOf(tk::MediaQuery::of(this).size) == ScreenClass::tablet;
    cornerLayout->setContentsMargins(0, tablet ? kZelTabletMargin : 0, tablet ? kZelTabletMargin : 0, 0);
    cornerLayout->addWidget(fullScreen);
    grid->addWidget(corner, 0, 0, Qt::AlignRight | Qt::AlignTop);

    auto* cover = new QWidget;
    cover->setObjectName(QStringLiteral("zelLoadingCover"));
    // The id selector keeps the white background from cascading to the loading indicator inside.
    cover->setStyleSheet(QStringLiteral("#zelLoadingCover { background: white; }"));
    cover->setAttribute(Qt::WA_StyledBackground);
    (new QVBoxLayout(cover))->addWidget(new Loading);
    // If loading has already finished by now, the flag is false and the cover never appears.
    cover->setVisible(m_isLoading);
    m_cover = cover;
    grid->addWidget(cover, 0, 0);
    auto* watermark = new Watermark(false);
    // The watermark covers the whole frame as the topmost widget, so without this it would swallow
    // clicks meant for the page and the button.
    watermark->setAttribute(Qt::WA_TransparentForMouseEvents);
    grid->addWidget(watermark, 0, 0);
    sizeTapGuard();
    return frame;
}

// Shows either the PDF or the information panel, chosen by the PDF bloc's state. Without a
// configuration the box stays empty, and informationPanel() relies on this because it dereferences
// m_configuration unchecked.
QWidget* ZelRecordedPlayer::attachments()
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, kZelAttachmentsGap, 0, 0);
    if (!m_configuration)
        return box;
    column->addWidget(
        new tk::BlocBuilder<PdfOnPlayerState>(*m_pdfBloc,
                                              [this](const PdfOnPlayerState& state, QWidget*) -> QWidget* {
                                                  if (const auto* open = std::get_if<OpenPdfState>(&state))
                                                      return pdfPanel(*open);
                                                  return informationPanel();
                                              }),
        1);
    return box;
}

QWidget* ZelRecordedPlayer::informationPanel()
{
    const CourseRecordData& record = m_properties.videoData;
    const CourseRemoteConfig& course = m_configuration->courseRemoteConfig;
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("zelInformationPanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(recordText(record.title));
    title->setObjectName(QStringLiteral("zelVideoTitle"));
    applyTextStyle(title, {.fontSize = 16, .fontWeight = 600});
    title->setWordWrap(true);
    // Measured after the text style is applied, since the line height depends on the font. A line
    // spacing of 20 allows 40 pixels, and longer titles are cut after two lines.
    title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2);
    title->setContentsMargins(kZelTitleIndent, 0, 0, 0);
    column->addWidget(title);

    player_panel::ChipPlan plan = player_panel::chipPlan(&course, &record, true);
    // Overrides whatever the shared plan decided: here the course's removal switch alone governs
    // the download chip.
    plan.downloadVideo = !isOn(course.REMOVE_VIDEO_DOWNLOAD);
    QWidget* chips = player_panel::chipRow(
        plan,
        {.downloadVideo = [this] { onDownloadButtonPressed(); },
         .viewPdf =
             [this] {
                 // The choice may come back after the screen has closed, so the callback holds a
                 // guarded pointer. Opening goes through the bloc, whose state change makes
                 // attachments() swap the panels.
                 const QPointer<ZelRecordedPlayer> self(this);
                 player_panel::choosePdf(this, m_properties.videoData, [self](bool second) {
                     if (self)
                         self->m_pdfBloc->add(
                             OpenPdfEvent{.pdfLink = recordText(second ? self->m_properties.videoData.pdfLink2
                                                                       : self->m_properties.videoData.pdfLink)});
                 });
             },
         .attemptQuiz = [this] { player_panel::attemptQuiz(this, m_properties.videoData); }},
        &record, &m_properties.courseData);
    auto* chipBox = new QWidget;
    auto* chipMargins = new QVBoxLayout(chipBox);
    chipMargins->setContentsMargins(kZelRowMargin, 0, kZelRowMargin, 0);
    chipMargins->addWidget(chips);
    column->addWidget(chipBox);
    // Comments and chapters exclude each other; only the chapter list can seek the video, through
    // seekToTimestamp().
    if (isOn(course.SHOW_CHAT_IN_RECORDED_VIDEOS)) {
        column->addWidget(
            new CommonCommentsScreen({.threadId = recordText(record.id), .isFolderCourse = m_properties.isFolderWise}),
            1);
    } else {
        column->addWidget(
            new VideoTimestamp(recordText(record.courseId), recordText(record.id), m_properties.isFolderWise,
                               [this](const VideoTimestampModel& chapter) { seekToTimestamp(chapter.startSeconds()); }),
            1);
    }

    // The summary button at the left edge, 50 above the bottom.
    return player_panel::withSummaryButton(panel, recordText(record.lectureSummaryUrl), kZelSummaryLift, Qt::AlignLeft);
}

// Closing only posts an event; the information panel returns once the bloc leaves the open state.
QWidget* ZelRecordedPlayer::pdfPanel(const OpenPdfState& state)
{
    return player_panel::pdfPanel(
        state, m_courseWiseDownloadData, &m_properties.videoData, [this] { m_pdfBloc->add(ClosePdfEvent{}); },
        QStringLiteral("zel"));
}

void ZelRecordedPlayer::toggleFullScreen()
{
    if (shouldEnterFullScreen(screenClassOf(tk::MediaQuery::of(this).size), m_isFullScreen))
        enterFullScreen();
    else
        exitFullScreen();
}

void ZelRecordedPlayer::enterFullScreen()
{
    // Set before the window changes, so that a resize event arriving meanwhile already sizes the
    // tap guards for full screen.
    m_isFullScreen = true;
    SystemUi::setEnabledOverlays({});
    SystemUi::setPreferredOrientations({DeviceOrientation::landscapeLeft, DeviceOrientation::landscapeRight});
    UIHelper::enterFullScreen();
    applyFullScreen();
}

// Does not check the flag, so it also runs when the player is not in full screen, as the toggle
// does on desktop. The flag must be cleared before applyFullScreen(), which reads it and also
// corrects guards sized by a resize during the switch.
void ZelRecordedPlayer::exitFullScreen()
{
    SystemUi::setEnabledOverlays({});
    SystemUi::setPreferredOrientations({DeviceOrientation::portraitDown, DeviceOrientation::portraitUp});
    UIHelper::exitFullScreen();
    m_isFullScreen = false;
    applyFullScreen();
}

// Full screen: no app bar, the frame centred on black, no attachments.
void ZelRecordedPlayer::applyFullScreen()
{
    if (m_appBar)
        m_appBar->setVisible(!m_isFullScreen);
    if (!m_area)
        return;
    QPalette palette = m_area->palette();
    palette.setColor(QPalette::Window, m_isFullScreen ? Qt::black : Qt::white);
    m_area->setPalette(palette);
    // The cast depends on watchPage() giving the area a QVBoxLayout. With the attachments hidden,
    // equal stretches above and below centre the frame; at zero the attachments take the spare
    // height instead.
    auto* column = static_cast<QVBoxLayout*>(m_area->layout());
    column->setStretch(0, m_isFullScreen ? 1 : 0);
    column->setStretch(3, m_isFullScreen ? 1 : 0);
    if (m_attachments)
        m_attachments->setVisible(!m_isFullScreen);
    sizeTapGuard();
}

void ZelRecordedPlayer::resizeEvent(QResizeEvent* event)
{
    tk::Screen::resizeEvent(event);
    sizeTapGuard();
}

// A quarter of the window wide; a quarter (full screen) or a tenth of it high.
void ZelRecordedPlayer::sizeTapGuard()
{
    const QSize size = window()->size();
    const QSize guard(size.width() / 4, m_isFullScreen ? size.height() / 4 : size.height() / 10);
    for (QWidget* box : {m_guardLeft.data(), m_guardRight.data()})
        if (box)
            box->setFixedSize(guard);
}

// The coroutine takes the screen as a parameter and not as a capture, because a parameter is
// copied into its frame while captures die with the temporary lambda. The guarded pointer is
// tested again after the popup, during which the screen may have closed.
void ZelRecordedPlayer::onDownloadButtonPressed()
{
    tk::detach([](QPointer<ZelRecordedPlayer> self) -> QCoro::Task<> {
        if (!self)
            co_return;
        const CourseRecordData record = self->m_properties.videoData;
        std::optional<QString> link;
        // A link that cannot be obtained ends the attempt with the error's own message on screen.
        try {
            link = directDownloadLink(record);
        } catch (const std::exception& error) {
            UIHelper::showMessage(self, QString::fromUtf8(error.what()));
            co_return;
        }
        if (!link) {
            VideoQualitiesPopup::Properties sheet{.encryptedLinks = record.encryptedLinks,
                                                  .videoData = record,
                                                  .courseData = self->m_properties.courseData};
            const std::optional<QString> chosen = co_await VideoQualitiesPopup::show(self, std::move(sheet));
            // Dismissed without a choice: the attempt ends.
            if (!self || !chosen || chosen->isEmpty())
                co_return;
            // Stripped as in directDownloadLink(), so saveVideo() gets the same form of link from
            // both routes.
            link = QString(*chosen).remove(QStringLiteral(".m3u8"));
        }
        self->saveVideo(*link);
    }(this));
}

void ZelRecordedPlayer::saveVideo(const QString& link)
{
    const CourseRecordData& record = m_properties.videoData;
    const QString id = recordText(record.id);
    // A video already in the list is not queued twice, but the user is still taken to the
    // downloads.
    if (!DownloadList::notAlreadyDownloaded(id, QStringLiteral("VIDEO"))) {
        UIHelper::showMessage(this, QStringLiteral("Already in downloads"));
        navigateToDownloads();
        return;
    }
    const QString zelVersion = recordText(record.zelVersion);
    DownloadObject download{.id = id,
                            .name = recordText(record.title),
                            .imageLink = recordText(record.thumbnail),
                            .downloadLink = link,
                            .type = QStringLiteral("VIDEO"),
                            .progress = 0,
                            .zelVersion = zelVersion.isEmpty() ? std::nullopt : std::optional<QString>(zelVersion),
                            .courseWiseDownloadData = m_courseWiseDownloadData};
    // Enqueued first; the record holds the path the file will have.
    tk::detach([](DownloadObject download) -> QCoro::Task<> {
        QString savedPath = co_await DownloadHelper::downloadVideo(download.name, download.downloadLink);
        download.savedPath = std::move(savedPath);
        (void)co_await DownloadList::downloadVideo(std::move(download));
    }(std::move(download)));
    navigateToDownloads();
}

// The player closes and the downloads open in its place.
void ZelRecordedPlayer::navigateToDownloads()
{
    moveTo(this,
           ScreenFactories::shared().make({ScreenId::Downloads, {0, QVariant::fromValue(m_courseWiseDownloadData)}}),
           {.pushReplacement = true});
}
