#include "app/screens/players/velvo.h"

#include "app/blocs/pdf_on_player/pdf_on_player_bloc.h"
#include "app/blocs/recorded_player/recorded_player_bloc.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/players/mac_velvo.h"
#include "app/screens/players/player_panel_parts.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/velvo_player/velvo_controls.h"
#include "config/build_settings.h"
#include "toolkit/async/completer.h"
#include "toolkit/async/detach.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"
#include "toolkit/navigation/will_pop_scope.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kVelvoChipRowTop = 10;

using player_panel::recordText;

// The native view's position, or none when it answers with an error, not at
// all within `patience`, or with something that is no position.
QCoro::Task<std::optional<double>> velvoPositionWithin(std::chrono::milliseconds patience)
{
    tk::Completer<std::optional<double>> answer;
    const std::unique_ptr<tk::Timer> deadline =
        tk::singleShot(patience, [answer]() mutable { answer.complete(std::nullopt); });
    tk::detach([](tk::Completer<std::optional<double>> answer) -> QCoro::Task<> {
        std::optional<double> position;
        try {
            position = co_await VelvoControls::getCurrentPlaybackTime();
        } catch (const std::exception& failure) {
            dLog(QStringLiteral("Velvo: no playback position: ") + QString::fromUtf8(failure.what()));
        }
        answer.complete(position);
    }(answer));
    co_return co_await answer.future();
}

// Seeks the native view to `seconds`, again while it has no player ready,
// for as long as `screen` is open.
QCoro::Task<> velvoSeekToSavedPosition(QPointer<QObject> screen, double seconds)
{
    for (int attempt = 0; attempt < Velvo::kSeekAttempts && screen; ++attempt) {
        if (attempt > 0)
            co_await tk::delay(Velvo::kSeekRetryInterval);
        if (!screen)
            co_return;
        try {
            const bool sought = co_await VelvoControls::seekToTimestamp(seconds);
            if (sought) {
                dLog(QStringLiteral("Velvo: resumed at ") + tk::dartText(seconds) + QStringLiteral("s"));
                co_return;
            }
        } catch (const std::exception& failure) {
            // No native view answers the channel: nothing to seek.
            dLog(QStringLiteral("Velvo: saved position not restored: ") + QString::fromUtf8(failure.what()));
            co_return;
        }
    }
    dLog(QStringLiteral("Velvo: saved position not restored"));
}

} // namespace

VelvoConfig Velvo::velvoConfig(const ConfigurationModel& configuration, const Properties& properties,
                               const QString& phoneNumber)
{
    const BasicRemoteConfig& basic = configuration.basicRemoteConfig;
    std::optional<QString> url = properties.videoPath;
    if (!url && properties.video)
        url = properties.video->url;
    return {
        .videoUrl = url,
        .downloaded = properties.downloaded,
        .title = properties.videoData ? std::optional<QString>(recordText(properties.videoData->title)) : std::nullopt,
        .watermark = basic.WATER_MARK_FOR_VIDEOS == u"1" ? std::optional<QString>(phoneNumber) : std::nullopt,
        .referer = basic.PLAYER_REFERAL_CODE.value_or(QString::fromUtf8(settings::kDefaultMediaReferer)),
    };
}

bool Velvo::checksViewLimit(const ConfigurationModel& configuration, const Properties& properties)
{
    const std::optional<CourseRecordData>& item = properties.videoData;
    return configuration.enableCheckVideoLimits && item && !item->courseId.is_null() && !item->ytFlag.is_null();
}

Velvo::Velvo(Properties properties, QWidget* parent)
    : tk::Screen(parent),
      m_properties(std::move(properties)),
      m_screenId(RecordedPlayerBloc::nextScreenId()),
      m_startTime(tk::now()),
      m_downloadGrouping(player_panel::downloadGrouping(m_properties.courseData))
{
    setObjectName(QStringLiteral("Velvo"));
    new tk::WillPopScope(this, [this] { return closeWithReport(); });
}

// The position and the report were settled by the back hook, while the
// native view could still answer; once the screen goes, it cannot.
Velvo::~Velvo() = default;

const CourseRecordData* Velvo::record() const
{
    return m_properties.videoData ? &*m_properties.videoData : nullptr;
}

QWidget* Velvo::build()
{
    m_bloc = &tk::read<RecordedPlayerBloc>(this);
    m_pdfBloc = &tk::read<PdfOnPlayerBloc>(this);
    if (std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration())
        m_configuration = std::make_unique<const ConfigurationModel>(std::move(*configuration));
    if (!m_configuration)
        return new CustomScaffold({.body = new Loading});

    const quint64 id = m_screenId;
    const auto ownState = [id](const RecordedPlayerState&, const RecordedPlayerState& state) {
        return std::visit([id](const auto& own) { return own.screenId == id; }, state);
    };
    new tk::BlocListener<RecordedPlayerState>(
        *m_bloc,
        [this](const RecordedPlayerState& state) {
            if (!std::holds_alternative<LimitExceeded>(state))
                return;
            UIHelper::showMessage(this, QStringLiteral("You have viewed the video too many times"));
            // Nothing played: nothing to store or report.
            m_closing = true;
            if (tk::Route* route = tk::Route::of(this); route && route->isCurrent())
                tk::Navigator::of(this).pop();
        },
        ownState, this);
    auto* page = new tk::BlocBuilder<RecordedPlayerState>(
        *m_bloc,
        [this, id](const RecordedPlayerState& state, QWidget* current) -> QWidget* {
            const auto* allowed = std::get_if<CanViewVideo>(&state);
            if (!allowed || allowed->screenId != id)
                return new Loading;
            // A later answer for this screen keeps the native view and its player.
            if (current && current == m_layout)
                return current;
            m_layout = playerLayout(allowed->data.timeLeft);
            return m_layout;
        },
        ownState);
    askViewLimit();
    return new CustomScaffold({.body = page});
}

void Velvo::askViewLimit()
{
    if (m_askedViewLimit)
        return;
    m_askedViewLimit = true;
    if (!checksViewLimit(*m_configuration, m_properties)) {
        m_bloc->add(ViewVideoWithoutRestriction{.screenId = m_screenId});
        return;
    }
    const CourseRecordData& item = *record();
    m_bloc->add(CheckVideoRestriction{.screenId = m_screenId,
                                      .courseId = recordText(item.courseId),
                                      .liveCourseId = recordText(item.id),
                                      .ytFlag = recordText(item.ytFlag),
                                      .folderWiseCourse = m_properties.isFolderWise});
}

QWidget* Velvo::playerLayout(const QString& timeLeft)
{
    return new MacVelvo({
        .configuration = velvoConfig(*m_configuration, m_properties, LocalRepo().getUserMobile()),
        .courseSettings = m_configuration->courseRemoteConfig,
        .chipRow = [this](const CourseRemoteConfig* course) { return chipRow(course); },
        .videoData = m_properties.videoData,
        .downloaded = m_properties.downloaded,
        .folderWiseCourse = m_properties.isFolderWise,
        .downloadGrouping = m_downloadGrouping,
        .timeLeft = timeLeft,
        .onViewCreated = [this](qint64) { onViewCreated(); },
    });
}

QWidget* Velvo::chipRow(const CourseRemoteConfig* course)
{
    const CourseRecordData* item = record();
    const bool markable = item && m_properties.courseData && !m_properties.downloaded;
    QWidget* chips = player_panel::chipRow(
        player_panel::chipPlan(course, item, markable),
        {.viewPdf = [this] { clickOnPdf(); }, .attemptQuiz = [this] { player_panel::attemptQuiz(this, *record()); }},
        item, m_properties.courseData ? &*m_properties.courseData : nullptr);
    auto* spaced = new QWidget;
    auto* column = new QVBoxLayout(spaced);
    column->setContentsMargins(0, kVelvoChipRowTop, 0, 0);
    column->addWidget(chips);
    return spaced;
}

void Velvo::clickOnPdf()
{
    const QPointer<Velvo> self(this);
    player_panel::choosePdf(this, *record(), [self](bool second) {
        if (!self)
            return;
        const CourseRecordData& item = *self->record();
        self->m_pdfBloc->add(OpenPdfEvent{.pdfLink = recordText(second ? item.pdfLink2 : item.pdfLink)});
    });
}

void Velvo::onViewCreated()
{
    // Only a course video that streams resumes; one seek run per screen.
    if (m_viewCreated || !record() || m_properties.downloaded) {
        m_viewCreated = true;
        return;
    }
    m_viewCreated = true;
    const std::optional<qint64> saved = LocalRepo().getVideoWatchTime(recordText(record()->id));
    if (!saved || *saved <= 0)
        return;
    tk::detach(velvoSeekToSavedPosition(QPointer<QObject>(this), double(*saved)));
}

QCoro::Task<bool> Velvo::closeWithReport()
{
    // A second back while the first waits for the position does nothing more.
    if (m_closing)
        co_return false;
    m_closing = true;
    const QPointer<Velvo> self(this);
    // Without a native view of its own there is no position to read: the
    // view that would answer is another screen's.
    if (record() && !m_properties.downloaded && m_viewCreated) {
        const qint64 watched = m_startTime.secsTo(tk::now());
        const std::optional<double> position = co_await velvoPositionWithin(kPositionPatience);
        if (!self)
            co_return false;
        if (position)
            storeAndReport(*position, watched);
    }
    if (tk::Route* route = tk::Route::of(self); route && route->isCurrent())
        tk::Navigator::of(self).pop();
    co_return false;
}

void Velvo::storeAndReport(double position, qint64 watchedSeconds)
{
    const CourseRecordData& item = *record();
    (void)LocalRepo().setVideoWatchTime(recordText(item.id), qint64(std::trunc(position)));
    if (!m_properties.courseData)
        return;
    m_bloc->add(UpdateVideoWatchTime{
        .screenId = m_screenId,
        .courseId = recordText(item.courseId),
        .videoId = recordText(item.id),
        .ytFlag = recordText(item.ytFlag),
        .watchTime = QString::number(watchedSeconds),
        .currentPosition = tk::dartText(position),
        .folderWiseCourse = m_properties.isFolderWise ? QStringLiteral("1") : QStringLiteral("0"),
        .videoData = item,
        .courseData = *m_properties.courseData,
    });
}
