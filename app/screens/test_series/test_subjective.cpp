#include "app/screens/test_series/test_subjective.h"

#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_series_data.h"
#include "app/screens/test_series/test_tab_parts.h"
#include "app/ui/mock_test_package/test_purchase_card.h"
#include "app/ui/no_data.h"
#include "app/ui/test_subjective_card.h"

#include <QVBoxLayout>

TestSubjective::TestSubjective(const TestSeriesData& series, const QList<TestPDFData>& tests, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TestSubjective"));
    if (tests.isEmpty()) {
        test_tab::fill(this, new NoData(QStringLiteral("No subjective tests "), NoDataScreenType::defaultType));
        return;
    }
    QVBoxLayout* column = test_tab::fill(this, nullptr);
    if (TestPurchaseCard::isShownFor(series))
        column->addWidget(test_tab::spaced(new TestPurchaseCard(series)));
    column->addWidget(test_tab::cardList(tests.size(),
                                         [tests, series](int index) -> QWidget* {
                                             return new TestSubjectiveCard({.test = tests.at(index), .series = series});
                                         }),
                      1);
}
