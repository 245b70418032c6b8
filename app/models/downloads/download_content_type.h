#pragma once

// The kind of a downloaded or exported file, for opening and export.
enum class DownloadContentType { video, others, pdf };
