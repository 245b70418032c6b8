#pragma once

// Where a page's floating button sits: 16 pixels in from the bottom end
// corner (the toolkit's default), or centred on the bottom edge.
enum class FloatingActionButtonLocation { endFloat, centerDocked };
