#include "app/screens/my_purchases/my_purchases.h"

#include "app/blocs/purchases/purchases_bloc.h"
#include "app/config/screen_factories.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/lazy_list.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/purchases_card/purchases_card.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/post_frame_callback.h"

#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include <memory>

#include <utility>

MyPurchases::MyPurchases(QString title, QWidget* parent) : tk::Screen(parent), m_title(std::move(title))
{
    setObjectName(QStringLiteral("MyPurchases"));
}

QWidget* MyPurchases::build()
{
    PurchasesBloc& bloc = tk::read<PurchasesBloc>(this);
    tk::addPostFrameCallback(this, [&bloc] { bloc.add(LoadPurchases{}); });
    auto* content = new tk::BlocBuilder<PurchasesState>(bloc, [this](const PurchasesState& state, QWidget*) {
        QWidget* body = purchasesBody(state);
        if (auto* list = qobject_cast<LazyList*>(body))
            keepScrollOf(list);
        return body;
    });
    return new CustomScaffold({.body = content, .backgroundColor = tk::Color(0xFFFFFFFF), .title = m_title});
}

namespace {

constexpr int kScrollRestoreTurns = 20;

} // namespace

void MyPurchases::keepScrollOf(LazyList* list)
{
    QScrollBar* bar = list->verticalScrollBar();
    // The rows are made as the list scrolls, so the range grows on the way
    // to the old place: a few turns bring it there.
    const int target = m_scrollPosition;
    if (target > 0) {
        auto* turns = new QTimer(bar);
        turns->setInterval(0);
        auto turnsLeft = std::make_shared<int>(kScrollRestoreTurns);
        connect(turns, &QTimer::timeout, bar, [bar, turns, target, turnsLeft] {
            bar->setValue(target);
            if (bar->value() >= target || --*turnsLeft <= 0) {
                turns->stop();
                turns->deleteLater();
            }
        });
        turns->start();
    }
    connect(bar, &QScrollBar::valueChanged, this, [this, list](int value) {
        // A list on its way out says nothing of where the student was.
        if (list->isVisible())
            m_scrollPosition = value;
    });
}

QWidget* purchaseRow(const MyPurchaseDataModel& purchase)
{
    // The gaps are the card's margins rather than a row widget's: one widget
    // fewer to make, lay out and show for each row.
    auto* card = new PurchasesCard(purchase);
    card->setContentsMargins(MyPurchases::kCardGap, MyPurchases::kCardGap / 2, MyPurchases::kCardGap,
                             MyPurchases::kCardGap / 2);
    return card;
}

QWidget* purchasesBody(const PurchasesState& state)
{
    if (const auto* error = std::get_if<PurchasesError>(&state)) {
        auto* message = new QLabel(error->message);
        message->setTextFormat(Qt::PlainText);
        message->setObjectName(QStringLiteral("purchasesError"));
        message->setAlignment(Qt::AlignCenter);
        message->setWordWrap(true);
        return message;
    }
    if (std::holds_alternative<PurchasesNoData>(state))
        return new NoData(QStringLiteral("No data"), NoDataScreenType::defaultType);
    if (const auto* loaded = std::get_if<PurchasesLoaded>(&state)) {
        const QList<MyPurchaseDataModel> purchases = loaded->purchases;
        auto* list = new LazyList(
            purchases.size(), [purchases](int index) { return purchaseRow(purchases.at(index)); }, Axis::Vertical,
            false);
        list->setObjectName(QStringLiteral("purchasesList"));
        return list;
    }
    return new Loading;
}

void addMyPurchasesScreens(ScreenFactories& factories)
{
    factories.add(ScreenId::MyPurchases,
                  [](const ScreenRequest& spec) { return new MyPurchases(spec.arguments.value(0).toString()); });
}
