#pragma once

#include "app/blocs/purchases/purchases_state.h"
#include "toolkit/widgets/screen.h"

#include <QString>

class LazyList;
class ScreenFactories;

// Everything the signed-in user has bought, one PurchasesCard each, under
// the title the drawer gives. After its first frame the page asks the
// app-wide purchases controller for the list once; it then follows the
// controller: the spinner while a load runs, "No data" for an empty list,
// the failure's text for a failed one. A list loaded again (after a
// cancellation) opens where the student had scrolled to.
class MyPurchases final : public tk::Screen {
    Q_OBJECT

public:
    explicit MyPurchases(QString title, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MyPurchases)

    static constexpr int kCardGap = 12;

protected:
    [[nodiscard]] QWidget* build() override;

private:
    // Follows `list`'s scroll position and puts a new list there.
    void keepScrollOf(LazyList* list);

    QString m_title;
    int m_scrollPosition = 0;
};

// What the page shows for `state`: the failure's text, "No data", the list
// of cards, or the spinner. A new parentless widget.
[[nodiscard]] QWidget* purchasesBody(const PurchasesState& state);

// One purchase's card with the list's gaps around it, as the page's rows
// are.
[[nodiscard]] QWidget* purchaseRow(const MyPurchaseDataModel& purchase);

// Registers the page under ScreenId::MyPurchases; its one argument is the
// title.
void addMyPurchasesScreens(ScreenFactories& factories);
