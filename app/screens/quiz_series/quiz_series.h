#pragma once

#include "app/blocs/test_series/test_series_state.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QString>

#include <memory>

class QScrollArea;
class QVBoxLayout;
class SeriesOpening;

// The quiz series, ten a page from the shared test series controller: the
// next page is asked for once the list is within 100 pixels of its end and
// the last page said more may follow, one request at a time. Below the
// rows, while more may follow, an empty row, or a progress row while the
// next page loads. A series opens through its subjects: one subject, none
// or a failed lookup opens its tests, several the subject list.
class QuizSeries final : public tk::Screen {
    Q_OBJECT

public:
    explicit QuizSeries(QString title, QWidget* parent = nullptr);
    ~QuizSeries() override;
    Q_DISABLE_COPY_MOVE(QuizSeries)

    // Logical pixels before the list's end at which the next page is asked.
    static constexpr int kLoadMoreDistance = 100;

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* body(const TestSeriesState& state, QWidget* current);
    void showSeries(const QList<TestSeriesData>& series, bool loadingMore, bool hasMore);
    void loadMoreNearTheEnd();

    QString m_title;
    std::unique_ptr<SeriesOpening> m_opening;
    QPointer<QScrollArea> m_scroll;
    QVBoxLayout* m_rows = nullptr;
    // The series the rows show, in order.
    QList<TestSeriesData> m_shown;
    QPointer<QWidget> m_trailer;
};
