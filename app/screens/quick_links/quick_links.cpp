#include "app/screens/quick_links/quick_links.h"

#include "app/blocs/quick_links/quick_links_bloc.h"
#include "app/helpers/style_helper.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QGridLayout>
#include <QScrollArea>

namespace {

constexpr int kQuickLinkCellHeight = 280;
constexpr int kQuickLinkSidePadding = 10;
constexpr int kQuickLinkColumnGap = 15;

QWidget* quickLinkGrid(const QList<QuickLinkData>& links)
{
    auto* grid = new QWidget;
    grid->setObjectName(QStringLiteral("quickLinkGrid"));
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(kQuickLinkSidePadding, 0, kQuickLinkSidePadding, 0);
    layout->setHorizontalSpacing(kQuickLinkColumnGap);
    layout->setVerticalSpacing(0);
    for (qsizetype i = 0; i < links.size(); ++i) {
        QWidget* card = StyleHelper::getQuickLinksCard(QVariant::fromValue(links[i]));
        card->setFixedHeight(kQuickLinkCellHeight);
        layout->addWidget(card, int(i / 2), int(i % 2));
    }
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(int((links.size() + 1) / 2), 1);
    return course_widgets::verticalScroll(grid);
}

} // namespace

QuickLinks::QuickLinks(QString title, QWidget* parent) : tk::Screen(parent), m_title(std::move(title))
{
    setObjectName(QStringLiteral("QuickLinks"));
}

QWidget* QuickLinks::build()
{
    QuickLinksBloc& bloc = tk::read<QuickLinksBloc>(this);
    bloc.add(LoadQuickLink{QStringLiteral("0")});
    const QString title = m_title;
    auto* body =
        new tk::BlocBuilder<QuickLinksState>(bloc, [title](const QuickLinksState& state, QWidget*) -> QWidget* {
            if (const auto* error = std::get_if<QuickLinkError>(&state))
                return course_widgets::centredText(error->message);
            if (std::holds_alternative<QuickLinkNoData>(state))
                return new NoData(QStringLiteral("No ") + title, NoDataScreenType::defaultType);
            if (const auto* loaded = std::get_if<QuickLinkLoaded>(&state))
                return quickLinkGrid(loaded->links);
            return new Loading;
        });
    return new CustomScaffold({.body = body, .title = m_title});
}
