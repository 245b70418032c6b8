#pragma once

class QWidget;

// For the end-to-end driver: what a live player does with a free-preview
// item: the stream, from `url`, in the general player in a 16:9 box, with the
// free-preview bar of the demo's preview video (course 9131) centred along
// its top, on a page of `page`'s navigator.
void openE2eFreePreview(QWidget* page, const char* url);
