#include "app/screens/folder_courses/folder_content_list_view.h"

#include "app/helpers/ui_helper_messages.h"
#include "app/ui/lazy_list.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/time/clock.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Whether `next` only adds items after those `shown` lists, with the same
// marks, so its list can grow instead of being made anew.
bool extends(const FolderContentShown& shown, const FolderContentShown& next)
{
    if (shown.isSearchResult || next.isSearchResult || shown.completedIds != next.completedIds ||
        next.items.size() < shown.items.size() || shown.items.isEmpty())
        return false;
    for (qsizetype i = 0; i < shown.items.size(); ++i) {
        if (shown.items[i]->id != next.items[i]->id)
            return false;
    }
    return true;
}

} // namespace

FolderContentListView::FolderContentListView(Properties properties, QWidget* parent)
    : QWidget(parent), m_properties(std::move(properties)), m_column(new QVBoxLayout(this)), m_progressRow(new Loading)
{
    setObjectName(QStringLiteral("FolderContentListView"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addWidget(m_progressRow);
    m_progressRow->setObjectName(QStringLiteral("pagingProgress"));
    m_progressRow->hide();
}

FolderContentListView::~FolderContentListView() = default;

LazyList* FolderContentListView::list() const
{
    return m_list;
}

void FolderContentListView::setSearchBar(QWidget* bar)
{
    if (m_searchBar || !bar)
        return;
    m_searchBar = bar;
    m_column->insertWidget(0, bar);
}

void FolderContentListView::setArea(QWidget* area)
{
    delete m_area;
    m_area = area;
    m_column->insertWidget(m_column->indexOf(m_progressRow), area, 1);
}

void FolderContentListView::showLoading()
{
    m_list = nullptr;
    m_shown.reset();
    setArea(new Loading);
}

void FolderContentListView::showNoData()
{
    m_list = nullptr;
    m_shown.reset();
    setArea(new NoData(QStringLiteral("No Contents Available"), NoDataScreenType::defaultType));
    answerShown();
}

void FolderContentListView::showError()
{
    m_list = nullptr;
    m_shown.reset();
    setArea(UIHelper::commonErrorMessage());
    answerShown();
}

void FolderContentListView::showContent(const FolderContentShown& content)
{
    if (m_list && m_shown && extends(*m_shown, content)) {
        *m_shown = content;
        m_list->growTo(content.items.size());
    } else {
        m_shown = std::make_shared<FolderContentShown>(content);
        auto* list = new LazyList(
            content.items.size(),
            [shown = m_shown, make = m_properties.makeCard](int index) -> QWidget* {
                // The row's inset is the card's own margins: a row widget
                // around each card would cost a widget and a layout per row.
                QWidget* card = make(*shown->items.at(index), shown->completedIds);
                card->setContentsMargins(10, 5, 10, 5);
                return card;
            },
            Axis::Vertical, false);
        list->setBackground(m_properties.background);
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this] { tk::guarded([this] { scrolled(); }); });
        setArea(list);
        m_list = list;
    }
    answerShown();
}

void FolderContentListView::scrolled()
{
    const QScrollBar* bar = m_list ? m_list->verticalScrollBar() : nullptr;
    if (!bar || m_fetching || !m_shown || !m_shown->hasMore)
        return;
    if (bar->value() < bar->maximum() - kPagingMargin || m_list->builtCount() < m_list->itemCount())
        return;
    setFetching(true);
    if (!m_properties.requestNextPage())
        setFetching(false);
}

void FolderContentListView::setFetching(bool fetching)
{
    m_fetching = fetching;
    m_progressRow->setVisible(fetching);
}

void FolderContentListView::answerShown()
{
    if (!m_fetching)
        return;
    m_fetchingClear = tk::singleShot(kFetchingClearDelay, [this] { setFetching(false); });
}
