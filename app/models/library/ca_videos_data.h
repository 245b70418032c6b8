#pragma once

#include "app/models/home/featured_class_data.h"

// A current-affairs news video: the server sends it with exactly the members,
// kinds and order of a featured class.
using CaVideosData = FeaturedClassData;
