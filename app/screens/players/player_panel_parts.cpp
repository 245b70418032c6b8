#include "app/screens/players/player_panel_parts.h"

#include "app/blocs/pdf_on_player/pdf_on_player_state.h"
#include "app/config/flavor_config.h"
#include "app/config/records/player_theme_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/cipher_error.h"
#include "app/helpers/quiz_helper.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/configuration/course_remote_config.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer_properties.h"
#include "app/ui/mark_as_complete_button.h"
#include "app/ui/material_icon_font.h"
#include "app/ui/pdf_option_bottom_sheet.h"
#include "platform/player/video_icon_button.h"
#include "toolkit/async/detach.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/text/dart_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVariant>

namespace player_panel {
namespace {

constexpr int kChipGap = 10;
constexpr char32_t kPanelBackArrowIcon = 0xe5c4;
constexpr char32_t kPanelTimeLeftIcon = 0xe192;

} // namespace

QString recordText(const tk::Json& value)
{
    return value.is_null() ? QString() : tk::dartText(value);
}

ChipPlan chipPlan(const CourseRemoteConfig* course, const CourseRecordData* record, bool markable)
{
    ChipPlan plan;
    if (record) {
        const QString quiz = recordText(record->quizTitleId);
        plan.attemptQuiz = !UIHelper::isStringNOE(quiz) && quiz != u"-1";
    }
    if (!course || !record)
        return plan;
    plan.viewPdf = isOn(course->OPEN_PDF_BELOW_VIDEO) && (!UIHelper::isStringNOE(recordText(record->pdfLink)) ||
                                                          !UIHelper::isStringNOE(recordText(record->pdfLink2)));
    plan.markAsComplete = markable && course->VIDEO_MARK_AS_COMPLETE == u"1";
    return plan;
}

QWidget* chipRow(const ChipPlan& plan, const ChipActions& actions, const CourseRecordData* record,
                 const AllCourseData* course)
{
    const PlayerThemeConfig theme = FlavorConfig::instance().playerThemeConfig.value_or(PlayerThemeConfig{});
    auto* chips = new QWidget;
    chips->setObjectName(QStringLiteral("playerChipRow"));
    auto* row = new QHBoxLayout(chips);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (plan.downloadVideo)
        row->addWidget(theme.buildActionWidget(PlayerActionType::downloadVideo, actions.downloadVideo,
                                               QStringLiteral("Download Video")));
    if (plan.viewPdf)
        row->addWidget(theme.buildActionWidget(PlayerActionType::viewPdf, actions.viewPdf, QStringLiteral("View PDF")));
    if (plan.attemptQuiz)
        row->addWidget(theme.buildActionWidget(PlayerActionType::attemptQuiz, actions.attemptQuiz,
                                               QStringLiteral("Attempt Quiz")));
    if (plan.markAsComplete && record && course) {
        row->addWidget(new MarkAsCompleteButton(*record, *course));
        row->addSpacing(kChipGap);
    }
    row->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(chips);
    // The chips sit on the ground of whatever holds the row.
    scroll->viewport()->setAutoFillBackground(false);
    chips->setAutoFillBackground(false);
    scroll->setFixedHeight(chips->sizeHint().height() + 4);
    return scroll;
}

QWidget* withSummaryButton(QWidget* panel, const QString& summary, int lift, Qt::Alignment alignment)
{
    if (UIHelper::isStringNOE(summary))
        return panel;
    auto* layers = new QWidget;
    auto* grid = new QGridLayout(layers);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(panel, 0, 0, 2, 1);
    grid->setRowStretch(0, 1);
    grid->setRowMinimumHeight(1, lift);
    QWidget* useAi = ScreenFactories::shared().make({ScreenId::UseAiWidget, {summary, QStringLiteral("video")}});
    useAi->setFixedSize(220, 80);
    grid->addWidget(useAi, 0, 0, alignment | Qt::AlignBottom);
    return layers;
}

QWidget* timeLeftRow(const QString& timeLeft)
{
    auto* line = new QWidget;
    line->setObjectName(QStringLiteral("playerTimeLeft"));
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    auto* clock = new QLabel(player::videoIconText(kPanelTimeLeftIcon));
    clock->setFont(materialIconFont(16));
    clock->setStyleSheet(QStringLiteral("color: #9E9E9E;"));
    row->addWidget(clock);
    auto* text = new QLabel(QStringLiteral("Time Left : ") + timeLeft);
    text->setStyleSheet(QStringLiteral("color: #9E9E9E;"));
    row->addWidget(text);
    row->addStretch();
    return line;
}

CourseWiseDownloadData downloadGrouping(const std::optional<AllCourseData>& course)
{
    if (!course)
        return CourseWiseDownloadData::others();
    return {.thumbnail = recordText(course->courseThumbnail),
            .type = recordText(course->id),
            .name = recordText(course->courseName)};
}

void choosePdf(QWidget* context, const CourseRecordData& record, const std::function<void(bool second)>& open)
{
    const bool first = !UIHelper::isStringNOE(recordText(record.pdfLink));
    const bool second = !UIHelper::isStringNOE(recordText(record.pdfLink2));
    if (!first || !second) {
        open(!first);
        return;
    }
    const QPointer<QWidget> guard(context);
    const auto choose = [guard, open](bool secondPdf) {
        if (!guard)
            return;
        tk::Navigator::of(guard).pop();
        open(secondPdf);
    };
    (void)BottomSheetHelper().showCustomBottomSheet(context, true, [choose] {
        return new PdfOptionBottomSheet(
            true, true, [choose] { choose(false); }, [choose] { choose(true); });
    });
}

void attemptQuiz(const QWidget* context, const CourseRecordData& record)
{
    tk::detach(QuizHelper::openQuiz(context, recordText(record.quizTitleId), recordText(record.title)));
}

QWidget* pdfPanel(const OpenPdfState& state, const CourseWiseDownloadData& grouping, const CourseRecordData* record,
                  const std::function<void()>& onBack, const QString& namePrefix)
{
    QString link;
    try {
        link = Security::decrypt(state.pdfLink);
    } catch (const CipherError&) {
        // The viewer shows that it has nothing to show.
    }
    QWidget* viewer = ScreenFactories::shared().make(
        pdfViewerRequest({.courseWiseDownloadData = grouping,
                          .title = record ? recordText(record->title) : QString(),
                          .id = record ? recordText(record->id) : QString(),
                          .link = link,
                          .saveFlag = record ? recordText(record->saveFlag) : QString(),
                          .forceHideSaveOptions = true,
                          .pdfSummaryLink = record ? recordText(record->pdfSummaryLink) : QString(),
                          .showAppbar = false}));
    auto* layers = new QWidget;
    layers->setObjectName(namePrefix + QStringLiteral("PdfPanel"));
    auto* grid = new QGridLayout(layers);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(viewer, 0, 0);
    auto* back = new QToolButton;
    back->setObjectName(namePrefix + QStringLiteral("PdfBack"));
    back->setText(player::videoIconText(kPanelBackArrowIcon));
    back->setFont(materialIconFont(30));
    back->setAutoRaise(true);
    back->setCursor(Qt::PointingHandCursor);
    QObject::connect(back, &QToolButton::clicked, back, onBack);
    grid->addWidget(back, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    return layers;
}

} // namespace player_panel
