#include "app/screens/subjective_test/subjective_test_parts.h"

#include "app/helpers/asset_helper.h"
#include "app/ui/lines_text_box.h"
#include "app/ui/picture_or_icon.h"
#include "app/ui/test_card_parts.h"
#include "app/ui/text_style_apply.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace subjective_test_parts {
namespace {

constexpr int kDonePictureSide = 50;
constexpr int kLightBoxPadding = 16;
constexpr int kAnswerBoxMaxLines = 8;
constexpr tk::Color kMessageColor{0xFF212121};

} // namespace

QString shown(const tk::Json& value)
{
    return test_card::shownValue(value);
}

QLabel* text(const QString& content, const TextStyle& style, Qt::Alignment alignment)
{
    auto* label = new QLabel(content);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setTextFormat(Qt::PlainText);
    applyTextStyle(label, style);
    return label;
}

QWidget* figure(const QString& upper, const TextStyle& upperStyle, const QString& lower, const TextStyle& lowerStyle)
{
    auto* figure = new QWidget;
    auto* column = new QVBoxLayout(figure);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(text(upper, upperStyle, Qt::AlignCenter));
    column->addWidget(text(lower, lowerStyle, Qt::AlignCenter));
    return figure;
}

QWidget* lightBox(QWidget* content)
{
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("subjectiveLightBox"));
    box->setStyleSheet(QStringLiteral("#subjectiveLightBox { background: #F5F5F5; border-radius: 10px; }"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(kLightBoxPadding, kLightBoxPadding, kLightBoxPadding, kLightBoxPadding);
    column->addWidget(content);
    return box;
}

QWidget* doneMessage(const QString& message)
{
    auto* done = new QWidget;
    auto* column = new QVBoxLayout(done);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The stand-in icon where the build has no picture of its own.
    auto* picture = new QLabel;
    picture->setPixmap(pictureOrIconPixmap(AssetHelper::done(), kDonePictureSide, listActionIconColor(),
                                           picture->devicePixelRatioF()));
    picture->setFixedSize(kDonePictureSide, kDonePictureSide);
    picture->setScaledContents(true);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addWidget(text(message, {.color = kMessageColor, .fontSize = 16, .fontWeight = 500}, Qt::AlignCenter));
    return done;
}

QWidget* centredText(const QString& message)
{
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->addStretch();
    column->addWidget(text(message, {.color = kMessageColor, .fontSize = 15}, Qt::AlignCenter));
    column->addStretch();
    return area;
}

LinesTextBox* answerBox(const QString& hint, int lines)
{
    auto* box = new LinesTextBox(hint, lines);
    box->setMaxLines(kAnswerBoxMaxLines);
    return box;
}

PageStack::PageStack(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
}

int PageStack::addPage(QWidget* page)
{
    layout()->addWidget(page);
    page->setVisible(m_pages.isEmpty());
    m_shown = m_pages.isEmpty() ? 0 : m_shown;
    m_pages.append(page);
    return int(m_pages.size()) - 1;
}

void PageStack::showPage(int index)
{
    m_shown = index;
    for (int page = 0; page < m_pages.size(); ++page)
        m_pages[page]->setVisible(page == index);
}

} // namespace subjective_test_parts
