#pragma once

#include "app/ui/lazy_list.h"

#include <QWidget>

class QScrollBar;

// A vertical list of `itemCount` rows 10 pixels below the top of its box,
// made by `itemBuilder` as they come into view, for lists that load page by
// page. Loading further pages is the caller's business: it keeps its own
// `controller`, which this list holds level with its own scroll position both
// ways, and asks it, e.g. with UIHelper::isLastItem on each of its value
// changes.
class PaginatedCustomListBuilder final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        LazyList::ItemBuilder itemBuilder;
        // Not owned; a parentless scroll bar the caller never shows is enough.
        QScrollBar* controller = nullptr;
        qsizetype itemCount = 0;
    };

    // Throws std::invalid_argument without a controller or builder, or for a
    // negative count.
    explicit PaginatedCustomListBuilder(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PaginatedCustomListBuilder)

    [[nodiscard]] LazyList* list() const { return m_list; }

private:
    LazyList* m_list;
};
