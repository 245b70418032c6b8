#pragma once

#include "app/models/payments/upsell_item.h"

#include <QList>
#include <QString>
#include <QWidget>

class LazyList;
class QLabel;
struct AllCourseData;

// The add-on courses offered before payment: one row per upsell item of the
// course, none chosen at first; a tap on a row or its check box adds the
// item to the chosen ones or takes it out again. "Total Amount:" is what
// the course costs with the plan chosen and the chosen items' prices; "Proceed to Payment"
// closes the sheet with the chosen items (a QList<UpsellItem>, possibly
// empty) as its result, and the sheet closed any other way has none.
class UpsellSheet final : public QWidget {
    Q_OBJECT

public:
    // Every row is this tall, so the list knows its length before it makes
    // a row.
    static constexpr int kRowHeight = 84;

    // `coursePrice`: the course's amount with the plan chosen before.
    UpsellSheet(const AllCourseData& course, QString coursePrice, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(UpsellSheet)

    // "₹" and `coursePrice` plus the chosen items' "price", as decimals,
    // without decimal places. An item price that does not read as a number counts 0.
    [[nodiscard]] static QString totalText(const QString& coursePrice, const QList<UpsellItem>& chosen);

    // In the order they were ticked.
    [[nodiscard]] QList<UpsellItem> chosen() const;
    [[nodiscard]] bool isChosen(int index) const { return m_chosen.contains(index); }
    void toggle(int index);
    void proceed();

    [[nodiscard]] QSize sizeHint() const override;

private:
    [[nodiscard]] QWidget* makeRow(int index);

    QString m_coursePrice;
    QList<UpsellItem> m_items;
    // Indices into m_items, in the order they were ticked.
    QList<int> m_chosen;
    LazyList* m_list = nullptr;
    QLabel* m_total = nullptr;
};
