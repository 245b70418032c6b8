#pragma once

// How a picture is fitted into its box.
enum class BoxFit {
    Fill,      // stretched to the box, ignoring its aspect ratio
    Contain,   // as large as fits whole
    Cover,     // as small as fills the box, clipped
    FitWidth,  // the box's width, clipped or letterboxed vertically
    FitHeight, // the box's height, clipped or letterboxed horizontally
    None,      // its own size, centred and clipped
    ScaleDown  // Contain, but never larger than its own size
};
