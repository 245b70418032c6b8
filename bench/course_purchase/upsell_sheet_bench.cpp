// What the purchase's upsell sheet costs over bare rows: the sheet of a course
// with 300 upsell items, from opening it to its first painted frame, against
// a bare sheet opened the same way (a tk::BottomSheetRoute on the same
// navigator) holding the rows' texts as plain QLabel rows in a LazyList, each
// fixed to the height of the upsell row it stands for, so both sides make and
// paint the same rows. Each side takes the best of several runs in turn. The
// last lines are the ratio of the two and its target.

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/storage/shared_store.h"
#include "app/ui/course_purchase/upsell_sheet.h"
#include "bench/best_of.h"
#include "bench/label_rows.h"
#include "bench/lindmar_bench_flavor.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/overlay/bottom_sheet_route.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kItems = 300;
constexpr int kRuns = 7;
constexpr double kTarget = 3;
const QSize kWindow(420, 900);
// As the purchase opens its sheets.
const tk::BottomSheetOptions kSheetOptions{.isScrollControlled = true, .backgroundColor = Qt::white};

AllCourseData courseWithUpsells()
{
    tk::Json json = {{"id", "202"}, {"course_name", "JEE Main 2026 — Crash Course"}, {"price", "2999"}};
    tk::Json items = tk::Json::array();
    for (int index = 0; index < kItems; ++index) {
        items.push_back({{"id", std::to_string(3000 + index)},
                         {"title", "Add-on course " + std::to_string(index + 1) +
                                       ": revision lectures, chapter notes and a full mock test series"},
                         {"image", ""},
                         {"price", std::to_string(199 + index)},
                         {"discount_price", index % 2 == 0 ? "99" : std::to_string(199 + index)},
                         {"mrp", "999"},
                         {"upsell_id", std::to_string(index)}});
    }
    json["upsell_items"] = items;
    return AllCourseData::fromJson(json);
}

// The texts an upsell row shows, one label's worth.
QStringList rowTexts(const AllCourseData& course)
{
    QStringList texts;
    for (const UpsellItem& item : *course.upsellItems) {
        QString text = courseText(item.title) + QStringLiteral(" ₹") + courseText(item.price);
        if (courseText(item.price) != courseText(item.discountPrice))
            text += QStringLiteral(" ₹") + courseText(item.mrp);
        texts.append(text);
    }
    return texts;
}

// The bare sheet's content: the label list, asking for the rows' whole
// height as the upsell sheet does, which the route cuts to the window.
class LabelSheet final : public QWidget {
public:
    LabelSheet(const QStringList& texts, const QList<int>& heights) : m_height(heights.size() * heights.value(0))
    {
        (new QVBoxLayout(this))->addWidget(labelRowList(texts, heights));
    }
    [[nodiscard]] QSize sizeHint() const override { return {kWindow.width(), m_height}; }

private:
    int m_height;
};

// A window holding a navigator on an empty page, where the sheets open.
struct SheetWindow {
    QWidget window;
    tk::Navigator* navigator = nullptr;

    SheetWindow()
    {
        showBenchWindow(window, kWindow);
        // Two windows, two navigators: neither takes the root key.
        navigator = new tk::Navigator(nullptr, nullptr);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        window.layout()->addWidget(navigator);
        (void)navigator->push(tk::pageRoute(new QWidget));
        paintFrame(window);
    }
};

// Opens a sheet holding what `content` makes, to its first painted frame;
// then closes it again.
template<typename Content>
qint64 sheetFrame(SheetWindow& side, Content content)
{
    QElapsedTimer timer;
    timer.start();
    (void)side.navigator->push(std::make_unique<tk::BottomSheetRoute>(content(), kSheetOptions));
    paintFrame(side.window);
    const qint64 elapsed = timer.nsecsElapsed();
    side.navigator->pop();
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
    const QTemporaryDir folder;
    (void)useLindmarBenchFlavor(folder);

    const AllCourseData course = courseWithUpsells();
    const QStringList texts = rowTexts(course);
    const QList<int> heights(kItems, UpsellSheet::kRowHeight);

    SheetWindow sheetSide;
    SheetWindow labelSide;
    const auto [sheetTime, labelTime] = bestOfInTurn(
        kRuns,
        [&] { return sheetFrame(sheetSide, [&course] { return new UpsellSheet(course, courseText(course.price)); }); },
        [&] { return sheetFrame(labelSide, [&] { return new LabelSheet(texts, heights); }); });

    std::printf("upsell sheet: %d items, window %dx%d\n", kItems, kWindow.width(), kWindow.height());
    std::printf("upsell sheet to first frame: %.2f ms\n", double(sheetTime) / 1e6);
    std::printf("label rows sheet to first frame: %.2f ms\n", double(labelTime) / 1e6);
    printRatio(Ratio::of(sheetTime, labelTime), kTarget, 3);
    SharedStore::closeForTesting();
    return 0;
}
