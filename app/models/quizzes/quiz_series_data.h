#pragma once

#include "app/models/tests/test_series_data.h"

// A quiz series is a test series read from the same 22 keys, each value
// kept as sent; the quiz screens use its "id", "title" and "logo".
using QuizSeriesData = TestSeriesData;
