#include "app/screens/test_series/test_title.h"

#include "app/helpers/test_helper.h"
#include "app/models/tests/test_series_data.h"
#include "app/models/tests/test_title_data.h"
#include "app/screens/test_series/test_tab_parts.h"
#include "app/ui/mock_test_package/mock_test_package.h"
#include "app/ui/no_data.h"
#include "app/ui/test_title_card.h"

#include <QVBoxLayout>

TestTitle::TestTitle(const Inputs& inputs, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TestTitle"));
    const bool bought = TestHelper::isTestSeriesPurchased(inputs.series);
    if (inputs.tests.isEmpty() && !bought) {
        test_tab::fill(this, new NoData(QStringLiteral("No Test Titles"), NoDataScreenType::defaultType));
        return;
    }
    QVBoxLayout* column = test_tab::fill(this, nullptr);
    if (!bought) {
        // The test-pass header's band spans the tab; the ordinary card stands in line with the test cards.
        auto* banner = new MockTestPackage(inputs.series, inputs.fromTestPass);
        column->addWidget(inputs.fromTestPass ? banner : test_tab::spaced(banner));
    }
    column->addWidget(
        test_tab::cardList(inputs.tests.size(),
                           [tests = inputs.tests, logo = inputs.logo, bought, subjectId = inputs.subjectId,
                            seriesId = inputs.seriesId](int index) -> QWidget* {
                               return new TestTitleCard({.test = tests.at(index),
                                                         .thumbnail = logo,
                                                         .bought = bought,
                                                         .subjectId = subjectId,
                                                         .seriesId = seriesId});
                           }),
        1);
}
