#include "app/ui/test_title/unanswered_section_bottom_sheet.h"

#include "app/ui/elided_text.h"
#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/navigation/navigator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* unansweredPill(qint64 count)
{
    auto* pill = new QLabel(QString::number(count) + QStringLiteral(" unanswered"));
    pill->setObjectName(QStringLiteral("unansweredPill"));
    pill->setStyleSheet(QStringLiteral("QLabel { background: #FFEBEE; color: #D32F2F; border-radius: 10px; "
                                       "padding: 3px 10px; font-size: 12px; font-weight: 600; }"));
    return pill;
}

} // namespace

UnansweredSectionBottomSheet::UnansweredSectionBottomSheet(const QList<UnansweredSectionCount>& sections,
                                                           QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UnansweredSectionBottomSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 12, 20, 20);
    column->setSpacing(12);

    auto* handle = new QFrame;
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(QStringLiteral("background: #BDBDBD; border-radius: 2px;"));
    column->addWidget(handle, 0, Qt::AlignHCenter);

    auto* title = new QLabel(QStringLiteral("Unanswered Questions"));
    applyTextStyle(title, {.color = tk::Color(0xFF212121), .fontSize = 18, .fontWeight = 700});
    column->addWidget(title);

    auto* summary = new QLabel(summaryText(sections));
    summary->setObjectName(QStringLiteral("unansweredSummary"));
    summary->setWordWrap(true);
    applyTextStyle(summary, {.color = tk::Color(0xFF616161), .fontSize = 14});
    column->addWidget(summary);

    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    column->addWidget(divider);

    for (const UnansweredSectionCount& section : sections) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        auto* name = new ElidedText(section.sectionTitle, {.color = tk::Color(0xFF212121), .fontSize = 15}, 2);
        row->addWidget(name, 1);
        row->addWidget(unansweredPill(section.unansweredCount), 0, Qt::AlignVCenter);
        column->addLayout(row);
    }

    auto* back = new PrimaryButton(
        {.onPressed = [this] { tk::Navigator::of(this).pop(); }, .title = QStringLiteral("Go Back & Attempt")});
    back->setObjectName(QStringLiteral("goBackAndAttempt"));
    column->addSpacing(8);
    column->addWidget(back);
}

QString UnansweredSectionBottomSheet::summaryText(const QList<UnansweredSectionCount>& sections)
{
    qint64 total = 0;
    for (const UnansweredSectionCount& section : sections)
        total += section.unansweredCount;
    return QStringLiteral("You have ") + QString::number(total) + QStringLiteral(" unanswered question") +
           (total == 1 ? QString() : QStringLiteral("s")) +
           QStringLiteral(". Please attempt all questions before submitting.");
}
