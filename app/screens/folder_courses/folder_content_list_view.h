#pragma once

#include "app/blocs/folder_content/folder_content_shown.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class LazyList;
class QVBoxLayout;
namespace tk {
class Timer;
}

// The body of a content list screen: the search bar (once placed), the list
// area and the bottom progress row. It pages: scrolled to within 200 pixels
// of its end while no page is being fetched and more may follow, it shows
// the progress row and asks for the next page; the row goes 500 ms after the
// next answer (a list, no data or an error) is shown. A page that extends
// the list shown is appended to it, keeping the rows made and the scroll
// position.
class FolderContentListView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPagingMargin = 200;
    static constexpr std::chrono::milliseconds kFetchingClearDelay{500};

    struct Properties {
        // A new parentless card for an item, with the list's completion ids;
        // the list sets its row's inset as the card's contents margins.
        std::function<QWidget*(const CourseRecordData& item, const QStringList& completedIds)> makeCard;
        // Sends the next page's request when the controller's state allows;
        // false when it does not, which ends the fetching mark at once.
        std::function<bool()> requestNextPage;
        // What the screen shows behind the list, when it knows: an opaque
        // colour lets the list scroll by moving the rows it has drawn.
        QColor background = Qt::transparent;
    };

    explicit FolderContentListView(Properties properties, QWidget* parent = nullptr);
    ~FolderContentListView() override;
    Q_DISABLE_COPY_MOVE(FolderContentListView)

    // The spinner in place of the list (only for a folder's first page).
    void showLoading();
    void showContent(const FolderContentShown& content);
    void showNoData();
    void showError();
    // Keeps the area as it is: a later page's loading state.
    void keepShown() {}

    // Taken over; placed over the list once and kept.
    void setSearchBar(QWidget* bar);
    [[nodiscard]] QWidget* searchBar() const { return m_searchBar; }
    [[nodiscard]] LazyList* list() const;
    [[nodiscard]] bool isFetching() const { return m_fetching; }

private:
    void setArea(QWidget* area);
    void scrolled();
    void setFetching(bool fetching);
    // Ends the fetching mark a moment after an answer has been shown.
    void answerShown();

    Properties m_properties;
    QVBoxLayout* m_column;
    QPointer<QWidget> m_area;
    QPointer<LazyList> m_list;
    QWidget* m_searchBar = nullptr;
    QWidget* m_progressRow;
    // What the list shows; its cards read it as they are made.
    std::shared_ptr<FolderContentShown> m_shown;
    bool m_fetching = false;
    std::unique_ptr<tk::Timer> m_fetchingClear;
};
