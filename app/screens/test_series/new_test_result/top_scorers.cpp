/*
 * Shows a list of scorer cards or an empty-state panel, either embedded or as a scrolling page.
 * The constructor has buildUI make the contents first and then picks the frame, so both modes
 * share the same rows.
 */
#include "app/screens/test_series/new_test_result/top_scorers.h"

#include "app/screens/custom_scaffold.h"
#include "app/screens/test_series/new_test_result/scorer_card.h"
#include "app/ui/no_data.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

TopScorers::TopScorers(Properties properties, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TopScorers"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget* list = buildUI(properties);
    if (!properties.fullScreen) {
        outer->addWidget(list);
        return;
    }
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the list follow the width of the scroll area instead of keeping its own size.
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);
    outer->addWidget(new CustomScaffold({.body = scroll}));
}

qsizetype TopScorers::getItemCount(qsizetype count, std::optional<int> maxItems)
{
    // With 10 scorers, a limit of 3 gives 3, a limit of 20 gives 10 and a limit of -1 gives 0.
    return maxItems && *maxItems < count ? std::max<qsizetype>(0, *maxItems) : count;
}

QWidget* TopScorers::buildUI(const Properties& properties)
{
    // Returns before the row count is set, so rowCount() stays 0 for the panel.
    if (properties.scorers.isEmpty())
        return new NoData(QStringLiteral("No data found"), NoDataScreenType::defaultType);
    m_rowCount = getItemCount(properties.scorers.size(), properties.maxItems);
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("topScorerList"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(6);
    for (qsizetype index = 0; index < m_rowCount; ++index)
        column->addWidget(new ScorerCard(properties.scorers.at(index)));
    // Takes up spare height, so a short list stays at the top.
    column->addStretch(1);
    return list;
}
