#pragma once

// Where the children of a row or column sit across its direction.
enum class CrossAxisAlignment { Start, End, Center, Stretch, Baseline };
