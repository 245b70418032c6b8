/*
 * Passes three fixed label and colour entries to the shared result legend, with 0 as each entry's
 * number because this function receives no counts.
 */
#include "app/screens/test_series/new_test_result/new_result_legend.h"

#include "app/screens/test_series/result_colors.h"
#include "app/screens/test_series/result_legend.h"

QWidget* newResultLegend()
{
    return resultLegend({{QStringLiteral("Correct"), 0, ResultColors::green},
                         {QStringLiteral("Incorrect"), 0, ResultColors::red},
                         {QStringLiteral("Unattempted"), 0, ResultColors::cyan}},
                        15, 14);
}
