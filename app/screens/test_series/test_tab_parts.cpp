#include "app/screens/test_series/test_tab_parts.h"

#include "app/ui/lazy_list.h"

#include <QVBoxLayout>

namespace test_tab {
namespace {

// Between the cards and around the list.
constexpr int kCardSpacing = 10;

} // namespace

QWidget* spaced(QWidget* card)
{
    auto* cell = new QWidget;
    auto* layout = new QVBoxLayout(cell);
    layout->setContentsMargins(kCardSpacing, kCardSpacing / 2, kCardSpacing, kCardSpacing / 2);
    layout->addWidget(card);
    return cell;
}

QVBoxLayout* fill(QWidget* tab, QWidget* content)
{
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (content)
        column->addWidget(content);
    return column;
}

QWidget* cardList(qsizetype count, std::function<QWidget*(int index)> card)
{
    return new LazyList(
        count, [card = std::move(card)](int index) { return spaced(card(index)); }, Axis::Vertical, false);
}

} // namespace test_tab
