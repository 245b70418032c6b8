#include "app/ui/tiles/folder_level_courses/folder_tile_sub_title.h"

#include "app/config/flavor_config.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/cipher_error.h"
#include "app/helpers/content_openers.h"
#include "app/helpers/security.h"
#include "app/helpers/test_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/course_text.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/pdf_option_bottom_sheet.h"
#include "app/ui/picture_or_icon.h"
#include "app/ui/tiles/folder_level_courses/content_card_rules.h"
#include "app/ui/tiles/folder_level_courses/folder_card_parts.h"
#include "app/ui/tiles/folder_level_courses/folder_tile_files_count.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmapCache>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr quint32 kGrey = 0xFF757575;
constexpr quint32 kRed = 0xFFE53935;
constexpr MaterialIcon kTimerIcon{0xE425};
constexpr MaterialIcon kDoneIcon{0xE86C};

bool isBlank(const tk::Json& value)
{
    return courseText(value).trimmed().isEmpty();
}

// Neither blank nor "-1".
bool isSet(const tk::Json& value)
{
    return !isBlank(value) && courseText(value) != u"-1";
}

void showPurchaseMessage(const QWidget* context)
{
    UIHelper::showMessage(context, FlavorConfig::instance().purchaseCourseMessage.value_or(QString()));
}

// The display date, small and grey, when the flavor shows dates.
QWidget* contentDateTime(const CourseRecordData& item)
{
    QLabel* line = folder_card_parts::text(courseText(item.dateAndTime), {.color = tk::Color(kGrey), .fontSize = 12});
    line->setObjectName(QStringLiteral("contentDateTime"));
    line->setVisible(FlavorConfig::instance().showDateTimeInCourseContent.value_or(false));
    return line;
}

// The clock before a duration, scaled once: a list shows it on every video.
QPixmap durationPicture()
{
    const QString key = QStringLiteral("folderTileDuration");
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = pictureOrIconPixmap(AssetHelper::duration(), 14, kListInfoIconColor, 1)
                      .scaled(14, 14, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

QWidget* pictureButton(const AssetImage& picture, const QString& name, std::function<void()> onTap)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(QIcon(pictureOrIconPixmap(picture, 24, listActionIconColor(), button->devicePixelRatioF())));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QToolButton::clicked, button, [onTap = std::move(onTap)] { tk::guarded(onTap); });
    return button;
}

} // namespace

FolderTileSubTitle::FolderTileSubTitle(const CourseRecordData& item, const AllCourseData& course,
                                       const FolderCourseContentConfig& labels, Properties p, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FolderTileSubTitle"));
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 4, 0, 0);
    lines->setSpacing(4);
    const QString& kind = p.kind;
    if (kind == u"folder") {
        lines->addWidget(new FolderTileFilesCount(item, labels));
        return;
    }
    if (kind == u"pdf" || kind == u"doc") {
        if (p.available) {
            lines->addWidget(contentDateTime(item));
        } else {
            lines->addWidget(folder_card_parts::text(QStringLiteral("Accessible on : ") + courseText(item.dateAndTime),
                                                     {.color = tk::Color(kRed), .fontSize = 13, .fontWeight = 700}));
        }
        return;
    }
    if (kind != u"video")
        return;

    const bool locked = p.locked;
    // Runs `action`, or shows the purchase message on a locked item.
    const auto gated = [this, locked](std::function<void()> action) {
        return [this, locked, action = std::move(action)] {
            if (locked)
                showPurchaseMessage(this);
            else
                action();
        };
    };

    if (!isBlank(item.maxTimeAllowed)) {
        auto* limit = new QHBoxLayout;
        limit->setSpacing(4);
        limit->addWidget(new MaterialIconView(kTimerIcon, 14, QColor(kGrey)));
        limit->addWidget(folder_card_parts::text(QStringLiteral("Time Allowed: ") + courseText(item.maxTimeAllowed),
                                                 {.color = tk::Color(kGrey), .fontSize = 13}),
                         1);
        lines->addLayout(limit);
    }

    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    if (!isBlank(item.duration)) {
        auto* duration = new QHBoxLayout;
        duration->setSpacing(4);
        auto* clock = new QLabel;
        clock->setPixmap(durationPicture());
        duration->addWidget(clock);
        duration->addWidget(
            folder_card_parts::text(courseText(item.duration), {.color = tk::Color(kGrey), .fontSize = 13}), 1);
        left->addLayout(duration);
    }
    if (p.available)
        left->addWidget(contentDateTime(item));
    row->addLayout(left, 1);
    if (!isBlank(item.studyMaterialLink)) {
        row->addWidget(pictureButton(AssetHelper::contentStudyMaterial(), QStringLiteral("studyMaterial"),
                                     gated([this, link = courseText(item.studyMaterialLink)] {
                                         try {
                                             ContentOpeners::standard().webView(this, Security::decrypt(link));
                                         } catch (const CipherError& error) {
                                             UIHelper::showMessage(this, QString::fromUtf8(error.what()));
                                         }
                                     })));
    }
    const bool firstPdf = !isBlank(item.pdfLink);
    const bool secondPdf = !isBlank(item.pdfLink2);
    if (firstPdf || secondPdf) {
        row->addWidget(pictureButton(
            AssetHelper::contentPdf(), QStringLiteral("contentPdf"), gated([this, item, course, firstPdf, secondPdf] {
                const QPointer<FolderTileSubTitle> self = this;
                // Closes the sheet, then opens the chosen PDF with its own
                // summary link.
                const auto open = [self, item, course](const tk::Json& link, const tk::Json& summary) {
                    return [self, item, course, link, summary] {
                        if (!self)
                            return;
                        tk::Navigator::of(self).pop();
                        CourseRecordData chosen = item;
                        chosen.pdfSummaryLink = summary;
                        try {
                            ContentOpeners::standard().pdf(self, chosen, course, Security::decrypt(courseText(link)));
                        } catch (const CipherError& error) {
                            UIHelper::showMessage(self, QString::fromUtf8(error.what()));
                        }
                    };
                };
                (void)BottomSheetHelper().showCustomBottomSheet(this, false, [=] {
                    return new PdfOptionBottomSheet(firstPdf, secondPdf, open(item.pdfLink, item.pdfSummaryLink),
                                                    open(item.pdfLink2, item.pdf2SummaryLink));
                });
            })));
    }
    if (content_card_rules::isWatched(item, p.completedIds)) {
        auto* done = new MaterialIconView(kDoneIcon, 22, QColor(kRed));
        done->setObjectName(QStringLiteral("contentWatched"));
        row->addWidget(done);
    }
    lines->addLayout(row);

    if (!p.available) {
        auto* premiere = folder_card_parts::text(QStringLiteral("Premieres ") + courseText(item.dateAndTime),
                                                 {.color = tk::Color(kRed), .fontSize = 13});
        premiere->setObjectName(QStringLiteral("premiere"));
        premiere->setStyleSheet(premiere->styleSheet() +
                                QStringLiteral("border: 1px solid #E53935; border-radius: 4px; padding: 2px 6px;"));
        lines->addWidget(premiere, 0, Qt::AlignLeft);
        return;
    }
    const folder_card_parts::ButtonLook look{
        .fill = FlavorConfig::instance().primaryColor.value_or(tk::Color(0xFF1565C0)).argb(),
        .label = 0xFFFFFFFF,
        .radius = 6};
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(folder_card_parts::button(QStringLiteral("Watch   "), look, gated(p.onWatch)));
    if (isSet(item.testTitleId)) {
        buttons->addWidget(folder_card_parts::button(
            QStringLiteral("Attempt test"), look,
            gated(
                [this, bought = courseText(item.isPurchased) == u"1", testId = courseText(item.testTitleId),
                 thumbnail = courseText(item.thumbnail)] { TestHelper::openTest(this, bought, testId, thumbnail); })));
    }
    if (isSet(item.quizTitleId)) {
        buttons->addWidget(folder_card_parts::button(
            QStringLiteral("Attempt quiz"), look,
            gated([this, quizId = courseText(item.quizTitleId), title = courseText(item.title)] {
                tk::detach(ContentOpeners::standard().quiz(this, quizId, title));
            })));
    }
    buttons->addStretch();
    lines->addLayout(buttons);
}
