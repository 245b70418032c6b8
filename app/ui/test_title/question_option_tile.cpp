/*
 * Builds one tappable answer row out of a label, a rendered text and an optional picture, and
 * switches between two fixed looks. The parts are laid out once in the constructor; after that the
 * owner calls setSelectedLook, since a tap only runs the onTap callback and leaves the look alone.
 */
#include "app/ui/test_title/question_option_tile.h"

#include "app/helpers/ui_helper_noe.h"
#include "app/helpers/ui_helper_text.h"
#include "app/ui/image_builder.h"
#include "app/ui/test_html_widget_selector.h"
#include "app/ui/test_title/question_page_settings.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

const RoundedTapBox::Look kChosenOption{
    .fill = QColor(0xDD, 0xDD, 0xDD), .border = QColor(0x00, 0x00, 0x00), .borderWidth = 2, .radius = 8};
const RoundedTapBox::Look kPlainOption{
    .fill = QColor(0xFA, 0xFA, 0xFA), .border = QColor(0xE0, 0xE0, 0xE0), .borderWidth = 1, .radius = 8};

QString optionLabel(qint64 number, bool alphabetic)
{
    return (alphabetic ? UIHelper::getAlphabetFromNumber(number) : QString::number(number)) + QStringLiteral(".");
}

} // namespace

QuestionOptionTile::QuestionOptionTile(const Option& option, const QuestionPageSettings& settings,
                                       std::function<void()> onTap, QWidget* parent)
    : RoundedTapBox(kPlainOption, std::move(onTap), parent)
{
    setObjectName(QStringLiteral("QuestionOptionTile"));
    // The row is installed on the tile, so widgets added to it become the tile's direct children,
    // which is what the loop at the end looks for. A part added after that loop would take mouse
    // events itself.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 12, 4);
    row->setSpacing(8);
    auto* label = new QLabel(optionLabel(option.optionNumber, settings.alphabeticOptions));
    label->setObjectName(QStringLiteral("optionLabel"));
    row->addWidget(label, 0, Qt::AlignVCenter);

    // The renderer drops one trailing ".", so the text shows as written.
    auto* text = new TestHtmlWidgetSelector({.fragment = option.option.value_or(QString()) + QStringLiteral("."),
                                             .forceWebView = settings.webViewForAllHtml});
    const bool hasImage = !UIHelper::isStringNOE(option.optionImage);
    // Text and picture have the same stretch factor, so they share the width left by the label;
    // without a picture the text gets it all.
    row->addWidget(text, 1);
    if (hasImage)
        row->addWidget(new ImageBuilder({.imageUrl = option.optionImage, .fit = BoxFit::Fill, .radius = 0}), 1);
    // A tap anywhere on the tile is the tile's.
    for (QWidget* part : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QuestionOptionTile::setSelectedLook(bool selected)
{
    // Kept beside the look so that looksSelected can answer; both start out plain and unselected.
    m_selected = selected;
    setLook(selected ? kChosenOption : kPlainOption);
}
