// What the purchase cards cost over bare rows: 500 purchases of the four
// card kinds (a folder course with invoice, certificate and extension, a
// course paid in instalments with a signed invoice, an active membership, a
// test series whose subscription ends), from their PurchasesLoaded state to
// the first painted frame, drawn as MyPurchases draws that state (the list
// of cards in the scaffold), against each card's texts as one QLabel row
// fixed to the height of the card it stands for, in a LazyList in the same
// window. Both sides run in turn, each taking its best run. The last lines
// are the ratio of the two and its target.

#include "app/blocs/purchases/purchases_state.h"
#include "app/helpers/security.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/my_purchases/my_purchases.h"
#include "app/storage/shared_store.h"
#include "bench/best_of.h"
#include "bench/label_rows.h"
#include "bench/lindmar_bench_flavor.h"
#include "bench/players/offscreen_run.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kPurchases = 500;
constexpr int kRuns = 7;
constexpr double kTarget = 3;
const QSize kWindow(420, 900);

tk::Json purchasedCourse(int id, const tk::Json& extra)
{
    tk::Json course = {{"id", std::to_string(id)},  {"course_name", "NEET Dropper Batch " + std::to_string(id)},
                       {"exam_name", "NEET"},       {"type", "course"},
                       {"course_thumbnail", ""},    {"showemipay", "0"},
                       {"extended_validity", "0"},  {"extended_validity_price", "-1"},
                       {"folder_wise_course", "1"}, {"currency", "INR"},
                       {"price_kicker", ""},        {"price_without_gst", "2541"}};
    course.update(extra);
    return course;
}

// The four kinds in turn.
QList<MyPurchaseDataModel> purchases()
{
    const std::string invoice = Security::encryptField(QStringLiteral("https://lindmar.example/invoice")).toStdString();
    QList<MyPurchaseDataModel> list;
    for (int index = 0; index < kPurchases; ++index) {
        tk::Json purchase = {{"purchaseid", std::to_string(7000 + index)},
                             {"invoice_url", invoice},
                             {"is_invoice_signed", "0"},
                             {"itemid", std::to_string(9000 + index)},
                             {"itemtypeid", "10"},
                             {"folder_wise_course", "1"},
                             {"subscription_status", ""},
                             {"enddatetime", "2027-03-05 10:00:00"}};
        switch (index % 4) {
        case 0:
            purchase["certificate_url"] = invoice;
            purchase["coursedt"] = tk::Json::array(
                {purchasedCourse(9000 + index, {{"extended_validity", "6"}, {"extended_validity_price", "499"}})});
            break;
        case 1:
            purchase["invoice_url"] = "";
            purchase["is_invoice_signed"] = "1";
            purchase["coursedt"] = tk::Json::array({purchasedCourse(9000 + index, {{"showemipay", "1"}})});
            break;
        case 2:
            purchase["subscription_status"] = "ACTIVE";
            purchase["coursedt"] = tk::Json::array({purchasedCourse(9000 + index, tk::Json::object())});
            break;
        default:
            purchase["subscription_status"] = "CANCELLED";
            purchase["testseriesdt"] =
                tk::Json::array({{{"id", std::to_string(index)}, {"title", "NEET Full Mock Test Series"}}});
            break;
        }
        list.append(MyPurchaseDataModel::fromJson(purchase));
    }
    return list;
}

// Each card's texts in one label's worth, and the height of its row at the
// list's width.
struct CardRows {
    QStringList texts;
    QList<int> heights;
};

CardRows cardRows(const QList<MyPurchaseDataModel>& list)
{
    CardRows rows;
    for (const MyPurchaseDataModel& purchase : list) {
        const std::unique_ptr<QWidget> row(purchaseRow(purchase));
        QStringList texts;
        for (const QLabel* label : row->findChildren<QLabel*>())
            texts.append(label->text());
        for (const QAbstractButton* button : row->findChildren<QAbstractButton*>())
            texts.append(button->text());
        rows.texts.append(texts.join(u' '));
        rows.heights.append(row->hasHeightForWidth() ? row->heightForWidth(kWindow.width()) : row->sizeHint().height());
    }
    return rows;
}

// The page as MyPurchases draws the loaded list, from making it to its
// first painted frame; then it goes again.
qint64 purchasesFrame(QWidget& window, const QList<MyPurchaseDataModel>& list)
{
    QElapsedTimer timer;
    timer.start();
    auto* page = new CustomScaffold({.body = purchasesBody(PurchasesLoaded{list}),
                                     .backgroundColor = tk::Color(0xFFFFFFFF),
                                     .title = QStringLiteral("Invoices")});
    window.layout()->addWidget(page);
    paintFrame(window);
    const qint64 elapsed = timer.nsecsElapsed();
    delete page;
    QCoreApplication::processEvents();
    return elapsed;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    return runOffscreen(argc, argv, "purchases page", [](const QTemporaryDir& folder) {
        (void)useLindmarBenchFlavor(folder);
        const QList<MyPurchaseDataModel> list = purchases();
        const CardRows rows = cardRows(list);
        QWidget window;
        showBenchWindow(window, kWindow);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        paintFrame(window);
        const auto [cardsTime, labelsTime] = bestOfInTurn(
            kRuns, [&] { return purchasesFrame(window, list); },
            [&] { return labelRowsFrame(window, rows.texts, rows.heights); });

        std::printf("purchases: %d of four kinds, window %dx%d\n", kPurchases, kWindow.width(), kWindow.height());
        std::printf("purchase cards to first frame: %.2f ms\n", double(cardsTime) / 1e6);
        std::printf("label rows to first frame: %.2f ms\n", double(labelsTime) / 1e6);
        printRatio(Ratio::of(cardsTime, labelsTime), kTarget, 3);
        SharedStore::closeForTesting();
    });
}
