#pragma once

// What tapping a drawer item does besides opening its screen. Minimal form:
// the drawer completes it with the action kinds; the flavor's items are
// `none`.
enum class NavDrawerItemType { none };
