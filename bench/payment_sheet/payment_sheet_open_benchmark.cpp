// The payment sheet of a purchase showing every line an opening can show
// (title, price, GST, test pass, handling fees, add-ons, total) with its
// coupon button and payment row, from the call that opens it through
// BottomSheetHelper to its first painted frame, the configuration read
// included. The baseline, in the same window and run, is a sheet
// opened the same way (tk::BottomSheetRoute through BottomSheetHelper)
// holding the same texts as plain QLabel rows, each fixed to the height of
// the sheet's row it stands for. Both sides are closed between rounds.
// Prints both medians; the last lines are "ratio: <sheet / bare sheet>" and
// its target (at most 2).

#include "app/config/flavor_config.h"
#include "app/helpers/bottom_sheet_helper.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/common_payment/individual_payment_dialog.h"
#include "app/storage/local_repo.h"
#include "app/storage/shared_store.h"
#include "bench/best_of.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/time/animation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 60;

CommonPaymentModel everyLinePurchase()
{
    UpsellItem notes;
    notes.price = "149";
    CommonPaymentModel model{.itemId = QStringLiteral("202"),
                             .title = QStringLiteral("JEE Main 2026 — Crash Course"),
                             .amount = QStringLiteral("2999"),
                             .kicker = QStringLiteral("2.5"),
                             .priceWithoutGst = QStringLiteral("2541.53"),
                             .zelPrice = QStringLiteral("10"),
                             .upsellItems = QList<UpsellItem>{notes}};
    model.addTestpassForGroupedPurchase(499);
    return model;
}

struct SheetRow {
    QString text;
    int height = 0;
};

// The rows of the open sheet's column, as their texts and heights.
QList<SheetRow> sheetRows(QWidget& window)
{
    QList<SheetRow> rows;
    QWidget* body = window.findChild<QWidget*>(QStringLiteral("paymentSheetBody"));
    if (!body)
        qFatal("the payment sheet did not open");
    for (int at = 0; at < body->layout()->count(); ++at) {
        QWidget* row = body->layout()->itemAt(at)->widget();
        if (!row)
            continue;
        QStringList texts;
        for (const QLabel* label : row->findChildren<QLabel*>())
            texts.append(label->text());
        if (auto* own = qobject_cast<QLabel*>(row))
            texts.append(own->text());
        // A line that paints its texts itself names them.
        texts.append(row->property("texts").toStringList());
        rows.append({texts.join(u' '), row->height()});
    }
    return rows;
}

QWidget* bareSheet(const QList<SheetRow>& rows)
{
    auto* sheet = new QWidget;
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);
    for (const SheetRow& row : rows) {
        auto* label = new QLabel(row.text);
        label->setFixedHeight(row.height);
        column->addWidget(label);
    }
    return sheet;
}

// Opens what `make` builds on `page`'s navigator, paints it once and returns
// the time that took, in microseconds; then closes it.
double openAndPaint(QWidget& window, QWidget* page, const ScreenPart& make)
{
    QElapsedTimer timer;
    timer.start();
    (void)BottomSheetHelper().showCustomBottomSheet(page, true, make);
    QCoreApplication::processEvents();
    window.repaint();
    const double elapsed = double(timer.nsecsElapsed()) / 1000;
    tk::Navigator::of(page).pop();
    QCoreApplication::processEvents();
    return elapsed;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tk::setAnimationsEnabled(false);
    QTemporaryDir folder;
    FlavorConfig::create({});
    SharedStore::useFileForTesting(folder.filePath(QStringLiteral("preferences.sqlite")));
    // A cached configuration whose switches are the sheet's defaults: its
    // late read changes nothing, so the sheet is drawn once.
    (void)LocalRepo().setConfiguration(ConfigurationModel{});

    QWidget window;
    auto* navigator = new tk::Navigator;
    (new QVBoxLayout(&window))->addWidget(navigator);
    auto* page = new QWidget;
    (void)navigator->push(tk::pageRoute(page));
    window.resize(520, 900);
    window.show();
    QCoreApplication::processEvents();

    const CommonPaymentModel model = everyLinePurchase();
    const ScreenPart sheet = [&model] { return new IndividualPaymentDialog(model, {}); };
    (void)BottomSheetHelper().showCustomBottomSheet(page, true, sheet);
    QCoreApplication::processEvents();
    const QList<SheetRow> rows = sheetRows(window);
    navigator->pop();
    QCoreApplication::processEvents();

    const ScreenPart bare = [&rows] { return bareSheet(rows); };
    // In turn, so both sides meet the same machine.
    std::vector<double> sheetTimes;
    std::vector<double> bareTimes;
    for (int round = 0; round < kRounds; ++round) {
        sheetTimes.push_back(openAndPaint(window, page, sheet));
        bareTimes.push_back(openAndPaint(window, page, bare));
    }
    const double sheetTime = medianOf(sheetTimes);
    const double bareTime = medianOf(bareTimes);
    std::printf("payment sheet: %.1f us from opening to the first painted frame (%lld rows)\n", sheetTime,
                static_cast<long long>(rows.size()));
    std::printf("bare sheet: %.1f us for the same texts as QLabel rows of the same heights\n", bareTime);
    printRatio(Ratio::of(sheetTime, bareTime), 2);
    return 0;
}
