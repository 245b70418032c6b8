#pragma once

#include "app/models/library/notes2_category_data.h"
#include "app/models/library/notes2_envelope.h"

// The answer of the notes catalogue's categories.
struct Notes2CategoriesResponse final : Notes2Envelope<Notes2CategoriesResponse, Notes2CategoryData> {};
